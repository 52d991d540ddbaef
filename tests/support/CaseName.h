#pragma once

// Names each case of a parameterised table by its `name` field, so a failure
// says which row broke.

#include <string>

#include <gtest/gtest.h>

struct CaseName {
    template <class Case> std::string operator()(const testing::TestParamInfo<Case>& row) const {
        return row.param.name;
    }
};
