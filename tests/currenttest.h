// SPDX-License-Identifier: MIT
#pragma once
// The test case that runs, and its innermost subcase (empty outside one).

#include <string>

const std::string& currentTestCase();
const std::string& currentSubcase();
