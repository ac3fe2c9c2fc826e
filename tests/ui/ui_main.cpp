#include <gtest/gtest.h>

#include "toolkit/runtime.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  toolkit::InitializeFrameworkForTests();
  return RUN_ALL_TESTS();
}
