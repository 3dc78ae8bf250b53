// SPDX-License-Identifier: GPL-3.0-or-later
#include "functions/function_code_index.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "functions/function_list.h"

namespace {

// The index answers as the list's own walk does, for the built-in table,
// for a table with codes given twice (the first one is found), for codes far
// apart and for an empty list, on every code the list holds, its
// neighbours and codes it lacks.
TEST(FunctionCodeIndexTest, FindsWhatFindFunctionFinds) {
  std::vector<CFunctionList> lists(4);
  lists[0].Reset(true);
  lists[1].Reset(true);
  lists[1].AddFunction("Take again", 3, 6, "TAKE", 0, 0);
  lists[1].AddFunction("Preview again", 0, 0, "PVW", 0, 0);
  lists[1].AddFunction("Negative", -4, -2, "N", 0, 0);
  for (const auto& [opcode, group] : std::vector<std::pair<int32_t, int32_t>>{
           {0, 0}, {INT32_MAX, INT32_MIN}, {INT32_MIN, INT32_MAX}, {5, 1000000}, {INT32_MIN, INT32_MAX}})
    lists[2].AddFunction("far", opcode, group, "far", 0, 0);
  for (const CFunctionList& list : lists) {
    const CFunctionCodeIndex index(list);
    std::vector<std::pair<int32_t, int32_t>> probes = {
        {INT32_MIN, INT32_MIN}, {INT32_MAX, INT32_MAX}, {-1, -1}, {0, 0}, {99, 99}};
    for (int i = 0; i < list.GetCount(); ++i) {
      for (int d = -1; d <= 1; ++d) {
        const int64_t opcode = int64_t{list.GetOpcode(i)} + d;
        const int64_t group = int64_t{list.GetGroupNumber(i)} + d;
        if (opcode >= INT32_MIN && opcode <= INT32_MAX)
          probes.emplace_back(static_cast<int32_t>(opcode), list.GetGroupNumber(i));
        if (group >= INT32_MIN && group <= INT32_MAX)
          probes.emplace_back(list.GetOpcode(i), static_cast<int32_t>(group));
      }
    }
    for (const auto& [opcode, group] : probes)
      EXPECT_EQ(index.Find(opcode, group), list.FindFunction(opcode, group)) << "code " << opcode << " group " << group;
  }
}

}  // namespace
