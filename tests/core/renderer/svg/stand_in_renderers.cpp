#include "tests/core/renderer/svg/stand_in_renderers.h"

namespace quarn::testing {
namespace {

class StandIn final : public element::ElementRenderer {
 public:
  StandIn(std::string id, std::shared_ptr<StandInLog> log, bool fails)
      : id_(std::move(id)), log_(std::move(log)), fails_(fails) {
    const std::lock_guard lock(log_->mutex);
    log_->made.push_back(id_);
  }
  ~StandIn() override {
    const std::lock_guard lock(log_->mutex);
    ++log_->released;
  }

  // The sizes are logged before the failure check, so a renderer that fails to prepare still shows
  // up in `prepared`.
  Status prepare(const element::PrepareContext& context) override {
    {
      const std::lock_guard lock(log_->mutex);
      log_->prepared.push_back({id_,
                                {context.window_width, context.window_height},
                                {context.box_width, context.box_height},
                                {context.clock_width, context.clock_height}});
    }
    if (fails_) return fail("Cannot prepare '{}'", id_);
    return {};
  }
  void update(const gpu::Queue&, const ClockTime&) override {}
  void draw(const gpu::RenderPass&, const ClockTime&) override {}
  element::ElementPicture picture() const override { return {}; }
  bool is_animating() const override { return false; }
  bool uses_transform() const override { return false; }

  const std::string& id() const { return id_; }

 private:
  std::string id_;
  std::shared_ptr<StandInLog> log_;
  bool fails_;
};

}  // namespace

ElementRendererFactory stand_in_factory(std::shared_ptr<StandInLog> log, StandInFailures failures) {
  return {[log, failures](const ClockElement& element) -> Result<element::ElementRendererPtr> {
            if (element.id == failures.make) return fail("Cannot make '{}'", element.id);
            return element::ElementRendererPtr(
                std::make_unique<StandIn>(element.id, log, element.id == failures.prepare));
          },
          [log, failures] {
            return element::ElementRendererPtr(std::make_unique<StandIn>("badge", log, failures.prepare == "badge"));
          }};
}

std::string stand_in_id(const element::ElementRenderer& renderer) {
  // `dynamic_cast` returns null for renderers of other types.
  const auto* stand_in = dynamic_cast<const StandIn*>(&renderer);
  return stand_in ? stand_in->id() : "not a stand-in";
}

}  // namespace quarn::testing
