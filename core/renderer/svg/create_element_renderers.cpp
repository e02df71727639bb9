/*
 * Builds the prepared element renderers for one look. The drawing comes from `ahead` or is parsed
 * from the style text. One PrepareContext is shared by every preparation, holding the GPU handles,
 * that drawing, a new glyph-set cache, the three sizes and the frames ahead. Each clock element's
 * renderer is made by the factory and prepared in turn, and the badge is appended last. The first
 * failed make or prepare returns at once, and the renderers made so far go with the local vector.
 */
#include "core/renderer/svg/create_element_renderers.h"

#include "base/duration_text.h"
#include "base/log.h"
#include "core/renderer/svg/element/glyph_set_cache.h"
#include "core/renderer/svg/log_target.h"
#include "core/svg/raster/drawing.h"

#include <chrono>

namespace quarn {
namespace {

// Makes one element's renderer through the factory and prepares it against the shared context. A
// make failure is returned as it came, and a prepare failure is forwarded. The debug time covers
// making and preparing together.
Result<element::ElementRendererPtr> prepared_element(const ClockElement& element,
                                                     const element::PrepareContext& context,
                                                     const ElementRendererFactory& factory) {
  log::debug(svg_renderer_log_target, "  Creating renderer for element '{}'", element.id);
  const auto start = std::chrono::steady_clock::now();
  Result<element::ElementRendererPtr> renderer = factory.make_element(element);
  if (!renderer.ok()) return renderer;
  // Callers only ever receive renderers whose prepare has succeeded.
  if (Status prepared = (*renderer)->prepare(context); !prepared.ok()) return forward_error(std::move(prepared));
  log::debug(svg_renderer_log_target, "  Element '{}' prepared in {}", element.id,
             duration_text(std::chrono::steady_clock::now() - start));
  return renderer;
}

}  // namespace

Result<ElementRenderers> create_element_renderers(const gpu::Device& device, const gpu::Queue& queue,
                                                  const gpu::Pipelines& pipelines, std::string_view style_text,
                                                  std::span<const ClockElement> elements, const RendererSizes& sizes,
                                                  const ElementRendererFactory& factory,
                                                  ElementRenderersAhead ahead) {
  // The drawing carried ahead is moved out of `ahead`. A parse error carried ahead is reported
  // exactly like one found here.
  Result<raster::Drawing> drawing =
      ahead.drawing ? std::move(*ahead.drawing) : raster::parse_drawing(style_text);
  if (!drawing.ok()) return fail("Failed to parse SVG: {}", drawing.error().message);
  // One cache reaches every element's preparation and the badge's through the context by
  // reference, and it lasts only for this call.
  element::GlyphSetCache glyph_cache;
  const element::PrepareContext context{device,
                                        queue,
                                        pipelines,
                                        style_text,
                                        *drawing,
                                        glyph_cache,
                                        sizes.window.width,
                                        sizes.window.height,
                                        sizes.box.width,
                                        sizes.box.height,
                                        sizes.clock.width,
                                        sizes.clock.height,
                                        ahead.frames};

  ElementRenderers renderers;
  // Room for every element plus the badge.
  renderers.reserve(elements.size() + 1);
  for (const ClockElement& element : elements) {
    Result<element::ElementRendererPtr> renderer = prepared_element(element, context, factory);
    if (!renderer.ok()) return forward_error(std::move(renderer));
    renderers.push_back(std::move(renderer).value());
  }
  // Making the badge yields no Result, so only its preparation can fail. Being pushed last, it is
  // recorded after every element by draw_clock's order.
  element::ElementRendererPtr badge = factory.make_badge();
  if (Status prepared = badge->prepare(context); !prepared.ok()) return forward_error(std::move(prepared));
  renderers.push_back(std::move(badge));
  return renderers;
}

}  // namespace quarn
