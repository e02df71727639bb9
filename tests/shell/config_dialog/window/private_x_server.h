#pragma once
// An X server of the test process's own (Xvfb), so that the input these tests send
// and the focus they rely on are not shared with tests running beside them. It
// starts before the first test and points DISPLAY at itself.

#include "tests/support/xvfb.h"

#include <gtest/gtest.h>

namespace quarn::config_dialog::testing {

class PrivateXServer : public ::testing::Environment {
 public:
  void SetUp() override;
  void TearDown() override;

 private:
  quarn::testing::XvfbServer server_;
};

}  // namespace quarn::config_dialog::testing
