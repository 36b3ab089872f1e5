#include "engine/render/glyphs.h"
#include "engine/render/painter.h"
#include "measuring.h"

namespace jovra {
namespace {

constexpr int kLines = 100;
constexpr Font kLabelFont{.size = 24};

/// A frame's labels, painted as the interface paints them, with every glyph already cached. With
/// `valgrind --tool=callgrind --collect-atstart=no` the painting alone is counted.
void PaintLabels(benchmark::State& state, std::string_view line) {
    DrawList list{.targetSize = {1280, 720}};
    const auto paint = [&] {
        list.quads.clear();
        Painter painter(list, {}, 0, false);
        for (int i = 0; i < kLines; ++i) painter.Text(line, Vec2(10, 7 * i), kLabelFont, kWhite);
    };
    paint();
    const std::size_t searches = FontSearches();

    CALLGRIND_TOGGLE_COLLECT;
    for (auto _ : state) {
        paint();
        benchmark::DoNotOptimize(list.quads.data());
    }
    CALLGRIND_TOGGLE_COLLECT;

    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(list.quads.size()));
    ReportAtMost(state, "font_searches", static_cast<double>(FontSearches() - searches), 0);
}
BENCHMARK_CAPTURE(PaintLabels, latin, "Crate 12 and a rusty Barrel")->Iterations(100)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(PaintLabels, korean, "\uD55C\uAD6D\uC5B4 \uC800\uC7A5 12 \uB098\uBB34 \uC0C1\uC790")
    ->Iterations(100)
    ->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace jovra
