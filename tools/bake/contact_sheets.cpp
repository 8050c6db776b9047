/*
 * Turns baked atlases back into pictures that can be looked at. Each index that matches becomes
 * one job, which cuts the sprites out of the decoded pages, sorts them by height and writes as
 * many numbered sheets as they need. A sheet is composed as SVG text with the cells embedded as
 * PNG, then rendered. The position in the list of cells passes from sheet to sheet, so each goes
 * on where the last one stopped.
 */
#include "bake/contact_sheets.h"

#include <fmt/core.h>
#include <glib.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "bake/jobs.h"
#include "bake/svg_renderer.h"
#include "engine/base/json.h"

namespace quorral::bake {
namespace {

constexpr int SheetWidth = 1800;
constexpr int SheetHeight = 1500;
constexpr int Gap = 14;
constexpr int LabelHeight = 24;
// An estimate, since the text is not measured: a label of 20 letters claims 180 pixels.
constexpr int LabelLetterWidth = 9;
constexpr double LargestSide = 700;

struct Cell {
    std::string label;
    Image image;
    int width = 0;
    int height = 0;
};

std::vector<Cell> ReadCells(const fs::path& indexFile) {
    const auto index = ParseJson(ReadFile(indexFile));
    std::vector<Image> pages;
    for (const auto& page : index.at("pages")) {
        pages.push_back(
            FromPageFile(ReadFile(indexFile.parent_path() / page.at("file").get<std::string>())));
    }
    std::vector<Cell> cells;
    for (const auto& item : index.at("sprites").items()) {
        const auto& sprite = item.value();
        const auto& rect = sprite.at("rect");
        const double width = sprite.at("size")[0];
        const double height = sprite.at("size")[1];
        // Only shrinks: 1400 x 350 gets a zoom of 0.5 and is drawn at 700 x 175, while a small
        // sprite keeps its size.
        const double zoom = std::min(1.0, LargestSide / std::max(width, height));
        cells.push_back({item.key(),
                         Crop(pages.at(sprite.at("page")), {rect[0], rect[1], rect[2], rect[3]}),
                         static_cast<int>(width * zoom), static_cast<int>(height * zoom)});
    }
    // With the tallest first, the first cell of a row sets its height, so DrawSheet needs to test
    // only that cell against the sheet's height.
    std::stable_sort(cells.begin(), cells.end(),
                     [](const Cell& a, const Cell& b) { return a.height > b.height; });
    return cells;
}

std::string DrawCell(const Cell& cell, int x, int y) {
    const std::string png = ToPng(cell.image);
    // GLib allocates the text, so g_free has to release it.
    const std::unique_ptr<char, decltype(&g_free)> encoded(
        g_base64_encode(AsBytes(png).data(), png.size()), g_free);
    return fmt::format(
        R"(<image x="{}" y="{}" width="{}" height="{}" href="data:image/png;base64,{}"/>)"
        R"(<text x="{}" y="{}">{}</text>)",
        x, y + LabelHeight, cell.width, cell.height, encoded.get(), x, y + LabelHeight - Gap / 2,
        cell.label);
}

// Lays cells out in rows from `next` on, until the sheet is full.
Image DrawSheet(const std::vector<Cell>& cells, size_t& next) {
    std::string body;
    int x = Gap;
    int y = Gap;
    int bottom = 0;
    for (; next < cells.size(); ++next) {
        const Cell& cell = cells[next];
        const int width = std::max<int>(cell.width, cell.label.size() * LabelLetterWidth) + Gap;
        const int height = cell.height + LabelHeight + Gap;
        // `width` includes the gap. With cells 700 wide, x goes 14, 728, 1442, and the third would
        // end at 2156, so it starts a new row.
        if (x + width > SheetWidth) {
            // Leaves `next` at this cell, which then opens the following sheet.
            if (bottom + height > SheetHeight) break;
            x = Gap;
            y = bottom;
        }
        body += DrawCell(cell, x, y);
        x += width;
        bottom = std::max(bottom, y + height);
    }
    return RenderSvg(
        fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}" fill="#fff" )"
                    R"(font-family="Comfortaa" font-weight="bold" font-size="15">)"
                    R"(<rect width="100%" height="100%" fill="#5a4f8c"/>{}</svg>)",
                    SheetWidth, bottom, body),
        1);
}

void WriteSheetsOf(const fs::path& indexFile, std::string name, const fs::path& output) {
    std::replace(name.begin(), name.end(), '/', '-');
    const auto cells = ReadCells(indexFile);
    int number = 0;
    // DrawSheet moves `next` on by at least one cell, as even the tallest, 700 + 24 + 14, fits on
    // an empty sheet; so the loop ends.
    for (size_t next = 0; next < cells.size();) {
        const fs::path file = output / fmt::format("{}.{}.png", name, ++number);
        WriteFile(file, ToPng(DrawSheet(cells, next)));
        fmt::print("{}\n", file.string());
    }
}

}

void WriteContactSheets(const fs::path& baked, const fs::path& output,
                        const std::vector<std::string>& prefixes) {
    const fs::path atlases = baked / "atlases";
    std::vector<Job> jobs;
    for (const fs::path& index : ListSources(atlases, ".json")) {
        const std::string name = fs::path(index).replace_extension();
        const auto matches = [&](const std::string& prefix) { return name.starts_with(prefix); };
        if (prefixes.empty() || std::any_of(prefixes.begin(), prefixes.end(), matches)) {
            // Binds copies, as the job runs after the loop's variables are gone.
            jobs.push_back({name, std::bind_front(WriteSheetsOf, atlases / index, name, output)});
        }
    }
    if (jobs.empty()) throw std::runtime_error("No atlas has such a name");
    RunJobs(jobs);
}

}
