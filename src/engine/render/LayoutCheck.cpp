#include "engine/render/LayoutCheck.h"

#include <cairo.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <unordered_set>

namespace engine::render {

namespace {

std::function<bool(std::string_view)>& TextKnown() {
    static std::function<bool(std::string_view)> known;
    return known;
}

struct Box {
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool empty() const { return x1 - x0 <= 0.0 || y1 - y0 <= 0.0; }
};

Box Intersect(Box a, Box b) {
    return {std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
}

// The part of an item its clipping panels let show (the frame not counted).
Box Clipped(const DrawnItem& d) {
    return Intersect({d.x, d.y, d.x + d.w, d.y + d.h}, {d.clipX, d.clipY, d.clipX + d.clipW, d.clipY + d.clipH});
}

std::string JoinedLines(std::string_view text) {
    std::string out;
    for (char c : text)
        if (c != '\n' && c != '\r') out += c;
    return out;
}

std::string Where(const DrawnItem& d, const Box& b) {
    char at[64];
    std::snprintf(at, sizeof at, " at (%.0f,%.0f %.0fx%.0f)", b.x0, b.y0, b.x1 - b.x0, b.y1 - b.y0);
    std::string s = d.path;
    if (!d.text.empty()) s += " \"" + d.text + "\"";
    return s + at;
}

}  // namespace

void LayoutCheck::SetTextKnown(std::function<bool(std::string_view key)> known) {
    TextKnown() = std::move(known);
}

namespace {

// The tables' keys start with a capital ("Txt_", "Dat_", "Lab_", "Title_"); a login id
// ("play_6393...") does not.
bool KeyShaped(std::string_view text) {
    if (text.size() < 3 || text.back() == '_' || !(text.front() >= 'A' && text.front() <= 'Z')) return false;
    bool underscore = false, letter = false;
    for (char c : text) {
        const bool alpha = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        if (c == '_')
            underscore = true;
        else if (alpha)
            letter = true;
        else if (!(c >= '0' && c <= '9'))
            return false;
    }
    return underscore && letter;
}

// The words of a text: a key may stand with a count or a number after it ("Lab_Exp x20",
// "Txt_All(2)").
std::vector<std::string> Words(std::string_view raw) {
    std::vector<std::string> words;
    std::string word;
    for (char c : JoinedLines(raw)) {
        if (c == ' ' || c == '(' || c == ')' || c == ':' || c == ',' || c == '/') {
            if (!word.empty()) words.push_back(std::move(word));
            word.clear();
        } else {
            word += c;
        }
    }
    if (!word.empty()) words.push_back(std::move(word));
    return words;
}

}  // namespace

bool LayoutCheck::IsTextKey(std::string_view raw) {
    for (const std::string& w : Words(raw))
        if (KeyShaped(w)) return true;
    return false;
}

bool LayoutCheck::IsMissingTextKey(std::string_view text) {
    const auto& known = TextKnown();
    for (const std::string& w : Words(text))
        if (KeyShaped(w) && (!known || !known(w))) return true;
    return false;
}

const char* LayoutCheck::KindName(LayoutFinding::Kind kind) {
    switch (kind) {
        case LayoutFinding::Kind::Overlap:
            return "overlap";
        case LayoutFinding::Kind::OffScreen:
            return "off screen";
        case LayoutFinding::Kind::TextKey:
            return "text key";
        case LayoutFinding::Kind::AssetName:
            return "asset name";
    }
    return "?";
}

std::vector<LayoutFinding> LayoutCheck::Check(const std::vector<DrawnItem>& frame, int32_t width, int32_t height,
                                              bool debugDraw) {
    std::vector<LayoutFinding> out;
    const Box screen{0, 0, static_cast<double>(width), static_cast<double>(height)};
    std::unordered_set<std::string> assets;
    for (const DrawnItem& d : frame)
        if (!d.sprite.empty() && d.kind != DrawnItem::Kind::Label) assets.insert(d.sprite);

    struct Shown {
        const DrawnItem* item;
        Box box;
    };
    std::vector<Shown> labels;
    // A label shows through the boxes drawn after it that cover it whole only as much as they let
    // it (an opaque window hides it; a toast's bar fading out shows it again): the label counts
    // as shown while what comes through is at least kShownAlpha.
    auto covered = [&](const DrawnItem* label, const Box& box) {
        double through = label->alpha;
        for (const DrawnItem* d = label + 1; d < frame.data() + frame.size(); ++d) {
            if (d->kind != DrawnItem::Kind::Sprite && d->kind != DrawnItem::Kind::Texture) continue;
            const Box cover = Intersect(Clipped(*d), screen);
            if (cover.x0 <= box.x0 && cover.y0 <= box.y0 && cover.x1 >= box.x1 && cover.y1 >= box.y1)
                through *= 1.0 - std::clamp(static_cast<double>(d->alpha), 0.0, 1.0);
            if (through < kShownAlpha) return true;
        }
        return false;
    };
    for (const DrawnItem& d : frame) {
        const Box clipped = Clipped(d);
        const Box shown = Intersect(clipped, screen);
        if (shown.empty()) continue;
        if (d.kind == DrawnItem::Kind::Name) {
            if (!debugDraw)
                out.push_back({LayoutFinding::Kind::AssetName, "the name " + Where(d, shown) + " is written on its box"});
            continue;
        }
        // A backdrop over the whole screen that reaches past its edges loses nothing.
        const bool backdrop = d.kind != DrawnItem::Kind::Label && clipped.x0 <= 0 && clipped.y0 <= 0 &&
                              clipped.x1 >= width && clipped.y1 >= height;
        if (!backdrop && (clipped.x0 < -kSlack || clipped.y0 < -kSlack || clipped.x1 > width + kSlack ||
                          clipped.y1 > height + kSlack))
            out.push_back({LayoutFinding::Kind::OffScreen, Where(d, clipped) + " reaches outside the screen"});
        // A text fading in or out (a toast's) is not read yet or any more.
        if (d.kind != DrawnItem::Kind::Label || d.alpha < kShownAlpha || covered(&d, shown)) continue;
        if (!debugDraw && assets.count(d.text))
            out.push_back({LayoutFinding::Kind::AssetName, Where(d, shown) + " shows an asset's name"});
        else if (IsMissingTextKey(d.text))
            out.push_back({LayoutFinding::Kind::TextKey, Where(d, shown) + " shows a key the text tables lack"});
        else if (IsTextKey(d.text))
            out.push_back({LayoutFinding::Kind::TextKey, Where(d, shown) + " shows a key instead of its text"});
        labels.push_back({&d, shown});
    }
    for (size_t i = 0; i < labels.size(); ++i) {
        for (size_t j = i + 1; j < labels.size(); ++j) {
            const Box both = Intersect(labels[i].box, labels[j].box);
            if (both.x1 - both.x0 <= kSlack || both.y1 - both.y0 <= kSlack) continue;
            out.push_back({LayoutFinding::Kind::Overlap,
                           Where(*labels[i].item, labels[i].box) + " and " + Where(*labels[j].item, labels[j].box)});
        }
    }
    return out;
}

bool LayoutCheck::WriteContactSheet(const std::vector<std::filesystem::path>& pictures,
                                    const std::filesystem::path& out, std::string* error) {
    constexpr int kThumbW = 320, kThumbH = 180, kCaption = 18, kGap = 8, kColumns = 5;
    std::vector<std::pair<cairo_surface_t*, std::string>> read;
    for (const auto& file : pictures) {
        cairo_surface_t* img = cairo_image_surface_create_from_png(file.c_str());
        if (cairo_surface_status(img) != CAIRO_STATUS_SUCCESS) {
            cairo_surface_destroy(img);
            continue;
        }
        read.emplace_back(img, file.stem().string());
    }
    if (read.empty()) {
        if (error) *error = "no picture could be read";
        return false;
    }
    const int rows = (static_cast<int>(read.size()) + kColumns - 1) / kColumns;
    const int cellW = kThumbW + kGap, cellH = kThumbH + kCaption + kGap;
    cairo_surface_t* sheet =
        cairo_image_surface_create(CAIRO_FORMAT_RGB24, kColumns * cellW + kGap, rows * cellH + kGap);
    cairo_t* cr = cairo_create(sheet);
    cairo_set_source_rgb(cr, 0.2, 0.2, 0.22);
    cairo_paint(cr);
    PangoLayout* caption = pango_cairo_create_layout(cr);
    PangoFontDescription* fd = pango_font_description_from_string("Noto Sans");
    pango_font_description_set_absolute_size(fd, 11 * PANGO_SCALE);
    pango_layout_set_font_description(caption, fd);
    pango_font_description_free(fd);
    pango_layout_set_width(caption, kThumbW * PANGO_SCALE);
    pango_layout_set_ellipsize(caption, PANGO_ELLIPSIZE_MIDDLE);
    for (size_t i = 0; i < read.size(); ++i) {
        const double x = kGap + static_cast<double>(i % kColumns) * cellW;
        const double y = kGap + static_cast<double>(i / kColumns) * cellH;
        cairo_surface_t* img = read[i].first;
        const double iw = cairo_image_surface_get_width(img), ih = cairo_image_surface_get_height(img);
        const double scale = std::min(kThumbW / std::max(1.0, iw), kThumbH / std::max(1.0, ih));
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_scale(cr, scale, scale);
        cairo_set_source_surface(cr, img, 0, 0);
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
        cairo_paint(cr);
        cairo_restore(cr);
        cairo_set_source_rgb(cr, 0.95, 0.95, 0.95);
        pango_layout_set_text(caption, read[i].second.c_str(), -1);
        cairo_move_to(cr, x, y + kThumbH + 2);
        pango_cairo_show_layout(cr, caption);
        cairo_surface_destroy(img);
    }
    g_object_unref(caption);
    cairo_destroy(cr);
    const cairo_status_t st = cairo_surface_write_to_png(sheet, out.c_str());
    cairo_surface_destroy(sheet);
    if (st != CAIRO_STATUS_SUCCESS) {
        if (error) *error = cairo_status_to_string(st);
        return false;
    }
    return true;
}

}  // namespace engine::render
