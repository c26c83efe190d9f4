#pragma once

#include <iterator>

namespace ui {

// The result a modal window or message box ends with. The values are the ones the screens pass around as
// integers (a delete confirmation compares its answer with 6, Yes), so they must never change.
enum class ModalResult : int {
    None = 0,
    Ok = 1,
    Cancel = 2,
    Abort = 3,
    Retry = 4,
    Ignore = 5,
    Yes = 6,
    No = 7
};

constexpr int toInt(ModalResult result) {
    return static_cast<int>(result);
}

// The result as people read it ("Cancel"), for logs and automation output.
constexpr const char* nameOf(ModalResult result) {
    constexpr const char* kNames[] = {"None", "Ok", "Cancel", "Abort", "Retry", "Ignore", "Yes", "No"};
    const int value = toInt(result);
    return value >= 0 && value < int(std::size(kNames)) ? kNames[value] : "Unknown";
}

// The result of a QDialog's exec() or result() as a modal result. A window closed without a result (title-bar
// close, reject(), Esc) ends with QDialog::Rejected (0); closing a modal window means Cancel here.
constexpr ModalResult modalResultFromDialog(int code) {
    return code == 0 ? ModalResult::Cancel : static_cast<ModalResult>(code);
}

}  // namespace ui
