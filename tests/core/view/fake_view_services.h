/*
 * The fakes write their records into shared objects that a test keeps. FakeViewServices owns the
 * clocks and the factory, and the factory gives every pending renderer the same PreparationScript.
 * Each renderer the fakes yield writes into the script's RendererLog or into the factory's message
 * log. A test sets the script fields (ready, failure, wake) before the view polls, then reads the
 * logs through the filtering helpers.
 */
#pragma once
// Clocks and renderers for driving a clock view without a display or a GPU: the
// clocks move only when a test moves them, and the renderers write down what they
// were asked to do.

#include "core/view/clock_view.h"

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace quarn::testing {

using namespace std::chrono_literals;

class FakeClocks final : public ViewClocks {
 public:
  // These are fixed start values; advance never moves local, so a test that needs a different
  // wall-clock time must assign it.
  Instant instant = Instant(10h);
  std::chrono::system_clock::time_point system = std::chrono::system_clock::time_point(1'700'000'000'000ms);
  LocalTime local{12, 0, 0, 0};

  Instant now() const override { return instant; }
  std::chrono::system_clock::time_point system_now() const override { return system; }
  LocalTime local_now() const override { return local; }

  // Moves the monotonic and system clocks by the same step; duration_cast truncates the system
  // step to the system clock's resolution.
  void advance(std::chrono::nanoseconds step) {
    instant += step;
    system += std::chrono::duration_cast<std::chrono::system_clock::duration>(step);
  }
};

// Everything a renderer was asked to do, in order.
struct RendererCall {
  // Only the field that matches kind is set and the rest keep their defaults, so a Resize call
  // carries a zero time and zero brightness.
  enum Kind { Render, ShowAgain, Resize, Brightness } kind;
  ClockTime time{};
  WindowSize size{};
  float brightness = 0;
};

struct RendererLog {
  std::vector<RendererCall> calls;
  // What next_wake answers; the renderer only reads it, and a test sets it.
  std::optional<Instant> wake;

  // Each helper keeps only the calls of one kind, in call order.
  std::vector<ClockTime> frames() const {
    std::vector<ClockTime> out;
    for (const RendererCall& call : calls)
      if (call.kind == RendererCall::Render) out.push_back(call.time);
    return out;
  }
  int shown_again() const {
    int count = 0;
    for (const RendererCall& call : calls) count += call.kind == RendererCall::ShowAgain ? 1 : 0;
    return count;
  }
  std::vector<float> brightnesses() const {
    std::vector<float> out;
    for (const RendererCall& call : calls)
      if (call.kind == RendererCall::Brightness) out.push_back(call.brightness);
    return out;
  }
  std::vector<WindowSize> resizes() const {
    std::vector<WindowSize> out;
    for (const RendererCall& call : calls)
      if (call.kind == RendererCall::Resize) out.push_back(call.size);
    return out;
  }
};

class FakeRenderer final : public ClockRenderer {
 public:
  explicit FakeRenderer(std::shared_ptr<RendererLog> log) : log_(std::move(log)) {}
  // Every method appends to the shared log, which outlives this renderer, so its calls stay
  // readable after the view drops it.
  void render(const ClockTime& time) override { log_->calls.push_back({RendererCall::Render, time}); }
  void show_again() override { log_->calls.push_back({RendererCall::ShowAgain}); }
  void resize(std::uint32_t width, std::uint32_t height) override {
    log_->calls.push_back({RendererCall::Resize, {}, {width, height}});
  }
  std::optional<Instant> next_wake() const override { return log_->wake; }
  void set_brightness(float brightness) override {
    log_->calls.push_back({RendererCall::Brightness, {}, {}, brightness});
  }

 private:
  std::shared_ptr<RendererLog> log_;
};

// What the preparation answers at the next poll.
struct PreparationScript {
  bool ready = false;
  std::optional<std::string> failure;
  std::optional<Instant> last_loading_frame;
  int polls = 0;
  std::shared_ptr<RendererLog> renderer = std::make_shared<RendererLog>();
};

class FakePending final : public PendingRenderer {
 public:
  explicit FakePending(std::shared_ptr<PreparationScript> script) : script_(std::move(script)) {}
  // Every poll is counted, failing or not. A set failure wins over ready, and each poll made while
  // ready builds a new FakeRenderer on the same shared log.
  PreparationPoll poll() override {
    ++script_->polls;
    if (script_->failure) return preparation::Failed{*script_->failure};
    if (!script_->ready) return preparation::Preparing{};
    return std::make_unique<FakeRenderer>(script_->renderer);
  }
  std::optional<Instant> last_loading_frame() const override { return script_->last_loading_frame; }

 private:
  std::shared_ptr<PreparationScript> script_;
};

class FakeRendererFactory final : public RendererFactory {
 public:
  std::optional<RendererError> clock_error;
  std::optional<RendererError> message_error;
  std::shared_ptr<PreparationScript> preparation = std::make_shared<PreparationScript>();
  std::shared_ptr<RendererLog> message = std::make_shared<RendererLog>();
  int clock_calls = 0;
  int message_calls = 0;

  // Both creators count the call before checking for a set error, so the counts include failed
  // attempts.
  Result<PendingRendererPtr, RendererError> create_clock_renderer(const FaceSource&, const SharedClockWindow&,
                                                                  const Settings&) override {
    ++clock_calls;
    if (clock_error) return fail_with(*clock_error);
    return PendingRendererPtr(std::make_unique<FakePending>(preparation));
  }
  Result<ClockRendererPtr, RendererError> create_message_renderer(const SharedClockWindow&) override {
    ++message_calls;
    if (message_error) return fail_with(*message_error);
    return ClockRendererPtr(std::make_unique<FakeRenderer>(message));
  }
};

struct FakeViewServices {
  std::shared_ptr<FakeClocks> clocks = std::make_shared<FakeClocks>();
  std::shared_ptr<FakeRendererFactory> renderers = std::make_shared<FakeRendererFactory>();
  // Hands out the shared pointers, so the test keeps its own handles on the clocks and the factory
  // that the view uses.
  ViewServices services() const { return {clocks, renderers}; }
};

inline FaceSource svg_face() { return FaceSource{face_content::Bytes{"<svg/>"}, FaceKind::Svg}; }

}  // namespace quarn::testing
