#pragma once
// An X server of the test process's own (Xvfb), so that the input these tests send
// and the focus they rely on are not shared with tests running beside them. It
// starts before the first test and points DISPLAY at itself.

#include <gtest/gtest.h>

#include <sys/types.h>

namespace quarn::config_dialog::testing {

class PrivateXServer : public ::testing::Environment {
 public:
  void SetUp() override;
  void TearDown() override;

 private:
  pid_t pid_ = -1;
};

}  // namespace quarn::config_dialog::testing
