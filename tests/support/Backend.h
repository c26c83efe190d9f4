#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>

// The database a test runs on: the embedded file, or a database on the test run's PostgreSQL server.
enum class Backend { Sqlite, Postgres };

// Both backends, for the suites that run on each; printed as the test's name suffix.
inline constexpr Backend kBothBackends[] = {Backend::Sqlite, Backend::Postgres};

inline std::string backendName(Backend backend) {
    return backend == Backend::Postgres ? "Postgres" : "Sqlite";
}

inline void PrintTo(Backend backend, std::ostream* out) {
    *out << backendName(backend);
}

// The name a parameterised suite gives its case on each backend.
inline std::string backendParamName(const ::testing::TestParamInfo<Backend>& info) {
    return backendName(info.param);
}

// A fixture whose constructor takes the backend, run as a suite on both. The parameter's base comes first,
// so that the parameter is there when the fixture is made.
template <class Fixture>
class OnEveryBackend : public ::testing::WithParamInterface<Backend>, public Fixture {
protected:
    OnEveryBackend() : Fixture(GetParam()) {}
};
