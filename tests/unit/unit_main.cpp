/*
 * Wraps the GoogleTest run between Use and Finish, which yields the exit code.
 */
#include <gtest/gtest.h>

#include "tests/common/private_folders.h"

int main(int argc, char** argv) {
  private_folders::Use();
  testing::InitGoogleTest(&argc, argv);
  return private_folders::Finish(RUN_ALL_TESTS());
}
