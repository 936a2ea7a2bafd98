#pragma once
// The game state as one line per field, so two states can be compared field by field and a
// difference is shown by name.
#include <string>
#include <vector>

std::vector<std::string> StateLines();
// The first lines where two listings differ, for a failure message.
std::string FirstDifferences(const std::vector<std::string>& a, const std::vector<std::string>& b);
std::string DescribeUnit(unsigned id);
