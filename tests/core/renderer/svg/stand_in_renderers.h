#pragma once
// Element renderers that draw nothing and tell what was asked of them, for the tests
// of the preparation without a GPU.

#include "core/renderer/svg/create_element_renderers.h"

#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace quarn::testing {

struct PreparedFor {
  std::string id;
  raster::PixelSize window, box, clock;
  bool operator==(const PreparedFor&) const = default;
};

struct StandInLog {
  std::mutex mutex;
  std::vector<std::string> made;  // the ids, in order; "badge" for the badge
  std::vector<PreparedFor> prepared;
  int released = 0;
};

struct StandInFailures {
  std::string make;     // the id whose renderer cannot be made
  std::string prepare;  // the id whose renderer cannot be prepared
};

ElementRendererFactory stand_in_factory(std::shared_ptr<StandInLog> log, StandInFailures failures = {});

// The id a stand-in made by the factory stands for.
std::string stand_in_id(const element::ElementRenderer& renderer);

}  // namespace quarn::testing
