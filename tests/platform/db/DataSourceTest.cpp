#include <gtest/gtest.h>

#include <QSignalSpy>

#include "ScratchDatabase.h"
#include "platform/db/DataSource.h"

using namespace db;

// A screen may point a data source at another data set, or at none: its controls and grids must then show
// that data set's records and fields (a grid keeping the old columns would read fields that are not there),
// and the screen's state handler must hear of the new state.
TEST(DataSource, TellsItsControlsWhenItIsPointedAtAnotherDataSet) {
    ScratchDatabase scratch;
    Query vehicles, empty;
    vehicles.setDatabaseName(QStringLiteral("Data_Base"));
    vehicles.setSql(QStringLiteral("SELECT ID, PLACA FROM NUBRA_FRO.VEICULO"));
    vehicles.open();
    empty.setDatabaseName(QStringLiteral("Data_Base"));

    DataSource source;
    QList<DataSetState> states;
    source.setOnStateChange([&states](DataSource& changed) { states << changed.state(); });
    source.setDataSet(&vehicles);
    const QSignalSpy dataSetChanges(&source, &DataSource::dataSetChanged);
    const QSignalSpy stateChanges(&source, &DataSource::stateChanged);

    source.setDataSet(&empty);
    EXPECT_EQ(dataSetChanges.count(), 1);
    EXPECT_EQ(stateChanges.count(), 1);
    source.setDataSet(nullptr);
    EXPECT_EQ(dataSetChanges.count(), 2);
    EXPECT_EQ(stateChanges.count(), 1) << "inactive before and after";
    EXPECT_EQ(states, (QList<DataSetState>{DataSetState::Browse, DataSetState::Inactive}));
}
