#include "engine/render/LayoutCheck.h"

#include <cairo.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <regex>
#include <set>
#include <unordered_set>

#include "engine/GameObject.h"

namespace engine::render {

namespace {

std::function<bool(std::string_view)>& TextKnown() {
    static std::function<bool(std::string_view)> known;
    return known;
}

std::function<bool(std::string_view)>& TextMissed() {
    static std::function<bool(std::string_view)> missed;
    return missed;
}

std::function<bool(int64_t)>& TableIds() {
    static std::function<bool(int64_t)> ids;
    return ids;
}

std::function<ScreenFacts()>& FactsSource() {
    static std::function<ScreenFacts()> source;
    return source;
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

std::string SpriteOf(const DrawnItem& d) {
    return d.sprite.empty() ? std::string("a button face") : d.sprite;
}

}  // namespace

void LayoutCheck::SetTextKnown(std::function<bool(std::string_view key)> known) {
    TextKnown() = std::move(known);
}

void LayoutCheck::SetTextMissed(std::function<bool(std::string_view text)> missed) {
    TextMissed() = std::move(missed);
}

void LayoutCheck::SetTableId(std::function<bool(int64_t id)> isId) {
    TableIds() = std::move(isId);
}

void LayoutCheck::SetFactsSource(std::function<ScreenFacts()> source) {
    FactsSource() = std::move(source);
}

ScreenFacts LayoutCheck::Facts() {
    return FactsSource() ? FactsSource()() : ScreenFacts{};
}

namespace {

std::string_view Trimmed(std::string_view t) {
    while (!t.empty() && (t.front() == ' ' || t.front() == '\n' || t.front() == '\r')) t.remove_prefix(1);
    while (!t.empty() && (t.back() == ' ' || t.back() == '\n' || t.back() == '\r')) t.remove_suffix(1);
    return t;
}

}  // namespace

bool LayoutCheck::IsTableId(std::string_view raw) {
    const std::string joined = JoinedLines(raw);
    const std::string_view text = Trimmed(joined);
    if (text.size() < 4 || text.size() > 12 || text.front() == '0' || !TableIds()) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    return TableIds()(std::stoll(std::string(text)));
}

bool LayoutCheck::IsObjectName(std::string_view raw) {
    const std::string joined = JoinedLines(raw);
    const std::string_view text = Trimmed(joined);
    if (text.empty()) return false;
    if (text.ends_with("(Clone)") || text.find("_Asset") != std::string_view::npos) return true;
    // "Slime (Team2)": a team's copy of a scene object.
    const size_t team = text.rfind("(Team");
    if (team != std::string_view::npos && text.back() == ')' && text.size() > team + 6) {
        bool digits = true;
        for (size_t i = team + 5; i + 1 < text.size(); ++i) digits = digits && text[i] >= '0' && text[i] <= '9';
        if (digits) return true;
    }
    // A live object's own name: only names a player is never shown, with '_' and no spaces.
    if (text.find('_') == std::string_view::npos || text.find(' ') != std::string_view::npos) return false;
    return GameObject::Find(text) != nullptr;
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

void AddWords(std::string_view text, std::vector<std::string>& words) {
    std::string word;
    for (char c : text) {
        if (c == ' ' || c == '(' || c == ')' || c == ':' || c == ',' || c == '/') {
            if (!word.empty()) words.push_back(std::move(word));
            word.clear();
        } else {
            word += c;
        }
    }
    if (!word.empty()) words.push_back(std::move(word));
}

// The lines of a text, each trimmed (a key's value is often written on the line under it).
std::vector<std::string_view> Lines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const size_t end = text.find('\n');
        lines.push_back(Trimmed(text.substr(0, end)));
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

// The words of a text: a key may stand with a count or a number after it ("Lab_Exp x20",
// "Txt_All(2)"). Read with the line breaks joined (a long key the text wraps) and line by
// line (a key with its value on the next line: "Txt_Gold\n+1,500").
std::vector<std::string> Words(std::string_view raw) {
    std::vector<std::string> words;
    AddWords(JoinedLines(raw), words);
    if (raw.find('\n') != std::string_view::npos)
        for (std::string_view line : Lines(raw)) AddWords(line, words);
    return words;
}

}  // namespace

namespace {

// A text the screen looked up and showed as its key, whole or as one of its lines ("Score\n1200").
bool MissedText(std::string_view text) {
    if (!TextMissed()) return false;
    const std::string joined = JoinedLines(text);
    if (TextMissed()(Trimmed(joined))) return true;
    if (text.find('\n') == std::string_view::npos) return false;
    for (std::string_view line : Lines(text))
        if (TextMissed()(line)) return true;
    return false;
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
        case LayoutFinding::Kind::TableId:
            return "table id";
        case LayoutFinding::Kind::ObjectName:
            return "object name";
        case LayoutFinding::Kind::Blank:
            return "blank";
        case LayoutFinding::Kind::Hidden:
            return "hidden";
        case LayoutFinding::Kind::EmptyList:
            return "empty list";
        case LayoutFinding::Kind::TwoMessages:
            return "two messages";
        case LayoutFinding::Kind::Buried:
            return "buried";
        case LayoutFinding::Kind::NoWindow:
            return "no window";
        case LayoutFinding::Kind::Stacked:
            return "stacked";
        case LayoutFinding::Kind::Faceless:
            return "faceless";
        case LayoutFinding::Kind::OverButton:
            return "over a button";
        case LayoutFinding::Kind::LowContrast:
            return "low contrast";
        case LayoutFinding::Kind::Markup:
            return "markup";
        case LayoutFinding::Kind::NoCaption:
            return "no caption";
        case LayoutFinding::Kind::Twice:
            return "twice";
        case LayoutFinding::Kind::StrayToast:
            return "stray toast";
        case LayoutFinding::Kind::EmptyBar:
            return "empty bar";
    }
    return "?";
}

namespace {

bool Under(std::string_view path, std::string_view root) {
    return path == root || (path.size() > root.size() && path.starts_with(root) && path[root.size()] == '/');
}

bool ShowsSomething(const DrawnItem& d) {
    if (d.alpha < LayoutCheck::kShownAlpha) return false;
    if (d.kind == DrawnItem::Kind::Label) return !Trimmed(d.text).empty();
    return d.kind == DrawnItem::Kind::Sprite || d.kind == DrawnItem::Kind::Texture;
}

bool IsPicture(const DrawnItem& d) {
    return d.kind == DrawnItem::Kind::Sprite || d.kind == DrawnItem::Kind::Texture;
}

double Area(const Box& b) {
    return b.empty() ? 0.0 : (b.x1 - b.x0) * (b.y1 - b.y0);
}

bool Contains(const Box& b, double x, double y) {
    return x >= b.x0 && x <= b.x1 && y >= b.y0 && y <= b.y1;
}

// A button (not a text link: a label of its own) showing texts of its children with no picture
// of its own, inside it or under its middle: a price or a count floating on the screen.
template <class Whole>
bool Faceless(const std::vector<DrawnItem>& frame, const DrawnItem& button, double cx, double cy, const Whole& whole) {
    bool texts = false;
    for (const DrawnItem& e : frame) {
        if (!ShowsSomething(e)) continue;
        if (e.kind == DrawnItem::Kind::Label) {
            if (e.path == button.path) return false;
            texts = texts || Under(e.path, button.path);
            continue;
        }
        if (Under(e.path, button.path)) return false;
        const Box b = Clipped(e);
        if (!whole(b) && Contains(b, cx, cy)) return false;
    }
    return texts;
}

}  // namespace

std::vector<LayoutFinding> LayoutCheck::Check(const std::vector<DrawnItem>& frame, int32_t width, int32_t height,
                                              bool debugDraw, const ScreenFacts& facts) {
    std::vector<LayoutFinding> out;
    const Box screen{0, 0, static_cast<double>(width), static_cast<double>(height)};
    const double screenArea = static_cast<double>(width) * height;
    std::unordered_set<std::string> assets;
    for (const DrawnItem& d : frame)
        if (!d.sprite.empty() && d.kind != DrawnItem::Kind::Label) assets.insert(d.sprite);

    struct Shown {
        const DrawnItem* item;
        Box box;
    };
    std::vector<Shown> labels;
    std::vector<Shown> pictures;  // icons and pictures not hidden, below the screen's size
    // An item shows through the boxes drawn after it that cover it whole only as much as they let
    // it (an opaque window hides it; a toast's bar fading out shows it again): it counts as shown
    // while what comes through is at least kShownAlpha. The box that hid it, or null. `larger`:
    // only boxes reaching past it count (a frame the size of its icon is its border).
    auto coveredBy = [&](const DrawnItem* item, const Box& box, bool larger) -> const DrawnItem* {
        double through = item->alpha;
        for (const DrawnItem* d = item + 1; d < frame.data() + frame.size(); ++d) {
            if ((d->kind != DrawnItem::Kind::Sprite && d->kind != DrawnItem::Kind::Texture) || !d->opaque) continue;
            const Box cover = Intersect(Clipped(*d), screen);
            if (!(cover.x0 <= box.x0 && cover.y0 <= box.y0 && cover.x1 >= box.x1 && cover.y1 >= box.y1)) continue;
            if (larger && !(cover.x0 < box.x0 - kSlack || cover.y0 < box.y0 - kSlack || cover.x1 > box.x1 + kSlack ||
                            cover.y1 > box.y1 + kSlack))
                continue;
            through *= 1.0 - std::clamp(static_cast<double>(d->alpha), 0.0, 1.0);
            if (through < kShownAlpha) return d;
        }
        return nullptr;
    };
    auto whole = [&](const Box& b) { return (b.x1 - b.x0) * (b.y1 - b.y0) >= 0.9 * screenArea; };
    // A screen's own box over the whole screen (a dim, a backdrop) hides what it covers on purpose.
    auto hidden = [&](const DrawnItem& d, const Box& shown, const DrawnItem* by) {
        if (by->screen == d.screen) {
            if (whole(Intersect(Clipped(*by), screen))) return;
            out.push_back({LayoutFinding::Kind::Hidden, Where(d, shown) + " is drawn under " + by->path + " (" +
                                                            SpriteOf(*by) + ") of its own screen"});
        } else if (!Under(by->screen, d.screen)) {
            // A panel inside a screen whose depth sinks it below that screen (its backdrop, its
            // window) or below a screen the holding one is drawn over: its widgets lie under
            // what their own screen stands on. A screen's box over the whole screen counts only as
            // its background (its first box: a dim put up later hides on purpose), and nothing
            // counts under a screen that covers the whole family anyway (a loading screen).
            auto related = [&](const std::string& s) { return Under(s, d.screen) || Under(d.screen, s); };
            // A widget too small to read (scaling in) is not yet lost.
            if (shown.x1 - shown.x0 < 16.0 && shown.y1 - shown.y0 < 16.0) return;
            if (whole(Intersect(Clipped(*by), screen))) {
                for (const DrawnItem* e = frame.data(); e < by; ++e)
                    if (e->screen == by->screen && IsPicture(*e)) return;
            }
            for (const DrawnItem* e = by + 1; e < frame.data() + frame.size(); ++e) {
                if (!IsPicture(*e) || !e->opaque || e->alpha < kShownAlpha || related(e->screen)) continue;
                const Box cover = Intersect(Clipped(*e), screen);
                if (cover.x0 <= shown.x0 && cover.y0 <= shown.y0 && cover.x1 >= shown.x1 && cover.y1 >= shown.y1) return;
            }
            for (const DrawnItem* e = by; e < frame.data() + frame.size(); ++e) {
                if (e->screen.empty() || e->screen == d.screen || !Under(d.screen, e->screen)) continue;
                out.push_back({LayoutFinding::Kind::Buried, Where(d, shown) + " of the panel " + d.screen +
                                                                " is drawn under " + by->path + " (" + SpriteOf(*by) +
                                                                "), though its screen " + e->screen + " draws later"});
                break;
            }
        }
    };
    for (const DrawnItem& d : frame) {
        const Box clipped = Clipped(d);
        const Box shown = Intersect(clipped, screen);
        if (d.kind == DrawnItem::Kind::Touch || d.kind == DrawnItem::Kind::Row) {
            // A point (a row with no widget of its own) shows where its clip and the screen hold it.
            const bool point = d.w <= 0.0 || d.h <= 0.0;
            const Box clip = Intersect({d.clipX, d.clipY, d.clipX + d.clipW, d.clipY + d.clipH}, screen);
            const bool onScreen = point ? (d.x >= clip.x0 && d.x <= clip.x1 && d.y >= clip.y0 && d.y <= clip.y1)
                                        : !shown.empty();
            // A touch area over the whole screen ("tap to go on") is meant to show nothing.
            const bool wholeScreen = !point && (shown.x1 - shown.x0) * (shown.y1 - shown.y0) >= 0.9 * screenArea;
            if (!onScreen || wholeScreen || d.alpha < kShownAlpha) continue;
            if (coveredBy(&d, point ? Box{d.x, d.y, d.x, d.y} : shown, false)) continue;
            // Its own caption or picture, or (a touch area laid over an icon, a tutorial's window
            // over the button it points at) one under its middle.
            const double cx = point ? d.x : (shown.x0 + shown.x1) / 2, cy = point ? d.y : (shown.y0 + shown.y1) / 2;
            bool something = false;
            for (const DrawnItem& e : frame) {
                if (!ShowsSomething(e)) continue;
                if (Under(e.path, d.path)) something = true;
                if (d.kind != DrawnItem::Kind::Touch) continue;
                const Box b = Intersect(Clipped(e), screen);
                if (!whole(b) && cx >= b.x0 && cx <= b.x1 && cy >= b.y0 && cy <= b.y1) something = true;
            }
            if (!something)
                out.push_back({LayoutFinding::Kind::Blank,
                               Where(d, point ? Box{d.x, d.y, d.x, d.y} : shown) +
                                   (d.kind == DrawnItem::Kind::Touch ? " is a button" : " is a list row") +
                                   " with neither caption nor picture"});
            else if (d.kind == DrawnItem::Kind::Touch && !point && Faceless(frame, d, cx, cy, whole))
                out.push_back({LayoutFinding::Kind::Faceless,
                               Where(d, shown) + " is a button whose texts stand on no face"});
            continue;
        }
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
        if (d.alpha < kShownAlpha) continue;
        if (d.kind != DrawnItem::Kind::Label) {
            // A picture its own screen draws a larger box over is lost (a screen's art drawn in the
            // wrong order); one under another screen's window is simply behind it.
            const bool large = (shown.x1 - shown.x0) * (shown.y1 - shown.y0) >= 0.9 * screenArea;
            if (!large) {
                if (const DrawnItem* by = coveredBy(&d, shown, true))
                    hidden(d, shown, by);
                else if (!d.sprite.empty())
                    pictures.push_back({&d, shown});
            }
            continue;
        }
        // A text fading in or out (a toast's) is not read yet or any more.
        if (const DrawnItem* by = coveredBy(&d, shown, false)) {
            hidden(d, shown, by);
            continue;
        }
        if (!debugDraw && assets.count(d.text))
            out.push_back({LayoutFinding::Kind::AssetName, Where(d, shown) + " shows an asset's name"});
        else if (IsObjectName(d.text))
            out.push_back({LayoutFinding::Kind::ObjectName, Where(d, shown) + " shows a scene object's name"});
        else if (IsMissingTextKey(d.text))
            out.push_back({LayoutFinding::Kind::TextKey, Where(d, shown) + " shows a key the text tables lack"});
        else if (IsTextKey(d.text))
            out.push_back({LayoutFinding::Kind::TextKey, Where(d, shown) + " shows a key instead of its text"});
        else if (IsTableId(d.text))
            out.push_back({LayoutFinding::Kind::TableId, Where(d, shown) + " shows a bare table id"});
        else if (MissedText(d.text))
            out.push_back({LayoutFinding::Kind::TextKey, Where(d, shown) + " shows a key the text tables lack"});
        labels.push_back({&d, shown});
    }
    // Where an opaque window drawn between two texts covers all they share, the later one stands
    // on the window and the earlier shows only beside it (a screen's text cut by a popup's edge).
    auto windowBetween = [&](const DrawnItem* first, const DrawnItem* second, const Box& both) {
        double through = 1.0;
        for (const DrawnItem* d = first + 1; d < second; ++d) {
            if ((d->kind != DrawnItem::Kind::Sprite && d->kind != DrawnItem::Kind::Texture) || !d->opaque) continue;
            const Box cover = Intersect(Clipped(*d), screen);
            if (!(cover.x0 <= both.x0 && cover.y0 <= both.y0 && cover.x1 >= both.x1 && cover.y1 >= both.y1)) continue;
            through *= 1.0 - std::clamp(static_cast<double>(d->alpha), 0.0, 1.0);
            if (through < kShownAlpha) return true;
        }
        return false;
    };
    for (size_t i = 0; i < labels.size(); ++i) {
        for (size_t j = i + 1; j < labels.size(); ++j) {
            const Box both = Intersect(labels[i].box, labels[j].box);
            if (both.x1 - both.x0 <= kSlack || both.y1 - both.y0 <= kSlack) continue;
            if (windowBetween(labels[i].item, labels[j].item, both)) continue;
            out.push_back({LayoutFinding::Kind::Overlap,
                           Where(*labels[i].item, labels[i].box) + " and " + Where(*labels[j].item, labels[j].box)});
        }
    }
    // Two pictures of one size laid more than half over each other: icons of a grid stacked
    // (one centred on the other is a frame on its icon, a gauge's fill on its bar).
    for (size_t i = 0; i < pictures.size(); ++i) {
        const Box& a = pictures[i].box;
        const double wa = a.x1 - a.x0, ha = a.y1 - a.y0;
        if (wa < 8.0 || ha < 8.0) continue;
        for (size_t j = i + 1; j < pictures.size(); ++j) {
            const Box& b = pictures[j].box;
            const double wb = b.x1 - b.x0, hb = b.y1 - b.y0;
            if (std::abs(wa - wb) > 0.1 * std::max(wa, wb) || std::abs(ha - hb) > 0.1 * std::max(ha, hb)) continue;
            // One centred on the other is a frame on its picture.
            if (std::abs((a.x0 + a.x1) - (b.x0 + b.x1)) <= 2 * kSlack && std::abs((a.y0 + a.y1) - (b.y0 + b.y1)) <= 2 * kSlack)
                continue;
            if (Area(Intersect(a, b)) <= 0.5 * std::min(Area(a), Area(b))) continue;
            // Icons of a grid are of one screen; another screen drawn over it (a loading
            // spinner over a popup's icon) is no stacking.
            const std::string& sa = pictures[i].item->screen;
            const std::string& sb = pictures[j].item->screen;
            if (!sa.empty() && !sb.empty() && !Under(sa, sb) && !Under(sb, sa)) continue;
            out.push_back({LayoutFinding::Kind::Stacked, Where(*pictures[i].item, a) + " and " +
                                                             Where(*pictures[j].item, b) +
                                                             " are pictures of one size over each other"});
        }
    }
    // A popup over another screen stands on its window or a dim: its content lying over what the
    // screen below shows with neither under it reads as both screens mixed.
    for (const std::string& popup : facts.popups) {
        std::vector<const DrawnItem*> own;
        bool dimmed = false;
        for (const DrawnItem& d : frame) {
            if (d.kind == DrawnItem::Kind::Touch || d.kind == DrawnItem::Kind::Row || !Under(d.path, popup)) continue;
            if (IsPicture(d) && whole(Intersect(Clipped(d), screen)) && d.alpha > 0.05f) dimmed = true;
            own.push_back(&d);
        }
        if (dimmed || own.empty()) continue;
        // Its windows: opaque boxes of some size (an icon is content, not a window; a note's bar is
        // its window).
        auto isWindow = [&](const DrawnItem& d) {
            return IsPicture(d) && d.opaque && d.alpha >= kShownAlpha &&
                   Area(Intersect(Clipped(d), screen)) >= 0.012 * screenArea;
        };
        std::string found;
        for (const DrawnItem* c : own) {
            if (!ShowsSomething(*c) || isWindow(*c)) continue;
            const Box b = Intersect(Clipped(*c), screen);
            if (b.empty()) continue;
            const double cx = (b.x0 + b.x1) / 2, cy = (b.y0 + b.y1) / 2;
            bool onWindow = false;
            for (const DrawnItem* w : own) {
                if (w >= c) break;
                onWindow = onWindow || (isWindow(*w) && Contains(Intersect(Clipped(*w), screen), cx, cy));
            }
            if (onWindow) continue;
            for (const DrawnItem* e = frame.data(); e < c && found.empty(); ++e) {
                if (Under(e->path, popup) || !ShowsSomething(*e) || e->kind == DrawnItem::Kind::Name) continue;
                // What the screen below shows on its window or backdrop, not the window itself.
                const Box eb = Intersect(Clipped(*e), screen);
                if (Area(eb) >= 0.1 * screenArea) continue;
                const Box both = Intersect(b, eb);
                if (both.x1 - both.x0 > kSlack && both.y1 - both.y0 > kSlack)
                    found = Where(*c, b) + " lies over " + Where(*e, eb);
            }
            if (!found.empty()) break;
        }
        if (!found.empty())
            out.push_back({LayoutFinding::Kind::NoWindow,
                           "the popup " + popup + " has neither window nor dim: " + found});
    }
    // Inside a clipped panel (a scroll view's rows) a widget of the panel drawn after a button's
    // face across its edge (a lock line over the button's rim, a name under a row's button) hides
    // part of the button and reads as neither. One laid whole on the face (its icon, a count),
    // around it whole or a picture centred on it (a frame, a glow) is the button's look.
    for (const DrawnItem& d : frame) {
        if (d.kind != DrawnItem::Kind::Touch || d.w <= 0.0 || d.h <= 0.0 || d.alpha < kShownAlpha) continue;
        const Box clip = Intersect({d.clipX, d.clipY, d.clipX + d.clipW, d.clipY + d.clipH}, screen);
        if (whole(clip)) continue;
        const DrawnItem* face = nullptr;
        for (const DrawnItem& e : frame)
            if (&e != &d && IsPicture(e) && Under(e.path, d.path) && e.alpha >= kShownAlpha) {
                face = &e;
                break;
            }
        if (!face) continue;
        const Box fb = Intersect(Clipped(*face), screen);
        if (fb.empty() || coveredBy(face, fb, false)) continue;
        for (const DrawnItem* e = face + 1; e < frame.data() + frame.size(); ++e) {
            if (!ShowsSomething(*e) || Under(e->path, d.path) || Under(d.path, e->path) || e->screen != face->screen)
                continue;
            // A see-through picture (a glow, a shade) hides nothing of the button.
            if (IsPicture(*e) && !e->opaque) continue;
            const Box eb = Intersect(Clipped(*e), screen);
            const Box both = Intersect(eb, fb);
            if (both.x1 - both.x0 <= kSlack || both.y1 - both.y0 <= kSlack) continue;
            const bool inside = eb.x0 >= fb.x0 - kSlack && eb.y0 >= fb.y0 - kSlack && eb.x1 <= fb.x1 + kSlack &&
                                eb.y1 <= fb.y1 + kSlack;
            const bool around = eb.x0 <= fb.x0 + kSlack && eb.y0 <= fb.y0 + kSlack && eb.x1 >= fb.x1 - kSlack &&
                                eb.y1 >= fb.y1 - kSlack;
            // A picture centred on the button (its glow, its frame) is the button's look too.
            const bool centred = IsPicture(*e) && std::abs((e->x + e->w / 2) - (d.x + d.w / 2)) <= 2 * kSlack &&
                                 std::abs((e->y + e->h / 2) - (d.y + d.h / 2)) <= 2 * kSlack;
            if (inside || around || centred) continue;
            out.push_back({LayoutFinding::Kind::OverButton,
                           Where(*e, eb) + " is drawn across the edge of the button " + Where(d, fb)});
            break;
        }
    }
        // A list with rows to show whose screen is drawn but none of its rows.
    for (const ScreenFacts::List& list : facts.lists) {
        if (list.rows <= 0) continue;
        bool screenDrawn = false, rowDrawn = false;
        for (const DrawnItem& d : frame) {
            if (d.kind == DrawnItem::Kind::Touch || d.kind == DrawnItem::Kind::Row) continue;
            screenDrawn = screenDrawn || (!d.screen.empty() && Under(list.path, d.screen));
            rowDrawn = rowDrawn || (ShowsSomething(d) && d.path.size() > list.path.size() && Under(d.path, list.path));
        }
        if (screenDrawn && !rowDrawn)
            out.push_back({LayoutFinding::Kind::EmptyList, list.path + " has " + std::to_string(list.rows) +
                                                               " rows in its model and draws none"});
    }
    if (facts.messageBoxes.size() > 1) {
        std::string boxes;
        for (const std::string& b : facts.messageBoxes) boxes += (boxes.empty() ? "" : " and ") + b;
        out.push_back({LayoutFinding::Kind::TwoMessages, boxes + " are open at once"});
    }
    return out;
}

namespace {

// Two rows of one table: the paths differ in one part only, numbered siblings ("row_0", "row_1").
bool RowsOfOneTable(const std::string& a, const std::string& b) {
    const auto parts = [](const std::string& path) {
        std::vector<std::string> out;
        size_t start = 0;
        for (size_t slash; (slash = path.find('/', start)) != std::string::npos; start = slash + 1)
            out.push_back(path.substr(start, slash - start));
        out.push_back(path.substr(start));
        return out;
    };
    const auto withoutDigits = [](std::string part) {
        part.erase(std::remove_if(part.begin(), part.end(), [](unsigned char c) { return std::isdigit(c); }), part.end());
        return part;
    };
    const std::vector<std::string> pa = parts(a), pb = parts(b);
    if (pa.size() != pb.size()) return false;
    int differing = 0;
    for (size_t i = 0; i < pa.size(); ++i) {
        if (pa[i] == pb[i]) continue;
        if (++differing > 1 || withoutDigits(pa[i]) != withoutDigits(pb[i])) return false;
    }
    return differing == 1;
}

double Linear(uint32_t channel) {
    const double c = channel / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Luminance(uint32_t rgb) {
    return 0.2126 * Linear((rgb >> 16) & 0xff) + 0.7152 * Linear((rgb >> 8) & 0xff) +
           0.0722 * Linear(rgb & 0xff);
}

uint32_t Rgb(float r, float g, float b) {
    auto c = [](float v) { return static_cast<uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    return (c(r) << 16) | (c(g) << 8) | c(b);
}

int32_t Distance(uint32_t a, uint32_t b) {
    int32_t d = 0;
    for (int shift : {16, 8, 0})
        d = std::max(d, std::abs(static_cast<int32_t>((a >> shift) & 0xff) -
                                 static_cast<int32_t>((b >> shift) & 0xff)));
    return d;
}

std::string Hex(uint32_t rgb) {
    char out[8];
    std::snprintf(out, sizeof out, "%06x", rgb & 0xffffff);
    return out;
}

// The integer pixel box of a frame box, inside the frame.
struct PixelBox {
    int32_t x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool empty() const { return x1 <= x0 || y1 <= y0; }
    int64_t area() const { return empty() ? 0 : static_cast<int64_t>(x1 - x0) * (y1 - y0); }
};

PixelBox Pixels(const Box& b, const FramePixels& p) {
    return {std::max(0, static_cast<int32_t>(std::floor(b.x0))),
            std::max(0, static_cast<int32_t>(std::floor(b.y0))),
            std::min(p.width, static_cast<int32_t>(std::ceil(b.x1))),
            std::min(p.height, static_cast<int32_t>(std::ceil(b.y1)))};
}

// The colour most pixels of a box take (in steps of 8 per channel, averaged within the step),
// leaving out those `skip` says; its share of the pixels counted, and how many were counted.
struct Dominant {
    uint32_t colour = 0;
    double share = 0;
    int64_t counted = 0;
};

template <class Skip>
Dominant DominantColour(const FramePixels& p, const PixelBox& box, const Skip& skip) {
    struct Bin {
        int64_t n = 0, r = 0, g = 0, b = 0;
    };
    std::map<uint32_t, Bin> bins;
    int64_t counted = 0;
    for (int32_t y = box.y0; y < box.y1; ++y)
        for (int32_t x = box.x0; x < box.x1; ++x) {
            const uint32_t c = p.At(x, y) & 0xffffff;
            if (skip(x, y, c)) continue;
            Bin& bin = bins[(c >> 3) & 0x1f1f1f];
            ++bin.n, bin.r += (c >> 16) & 0xff, bin.g += (c >> 8) & 0xff, bin.b += c & 0xff;
            ++counted;
        }
    Dominant out;
    out.counted = counted;
    const Bin* best = nullptr;
    for (const auto& [key, bin] : bins)
        if (!best || bin.n > best->n) best = &bin;
    if (!best) return out;
    out.colour =
        static_cast<uint32_t>(((best->r / best->n) << 16) | ((best->g / best->n) << 8) | (best->b / best->n));
    out.share = static_cast<double>(best->n) / static_cast<double>(counted);
    return out;
}

// The box that an item drawn later covers whole and lets less than kShownAlpha of it through.
bool CoveredLater(const std::vector<DrawnItem>& frame, const DrawnItem* item, const Box& box,
                  const Box& screen) {
    double through = item->alpha;
    for (const DrawnItem* d = item + 1; d < frame.data() + frame.size(); ++d) {
        if ((d->kind != DrawnItem::Kind::Sprite && d->kind != DrawnItem::Kind::Texture) || !d->opaque)
            continue;
        const Box cover = Intersect(Clipped(*d), screen);
        if (!(cover.x0 <= box.x0 && cover.y0 <= box.y0 && cover.x1 >= box.x1 && cover.y1 >= box.y1)) continue;
        through *= 1.0 - std::clamp(static_cast<double>(d->alpha), 0.0, 1.0);
        if (through < LayoutCheck::kShownAlpha) return true;
    }
    return false;
}

// Anything opaque drawn after the item over a part of its box (a window over a bar).
bool OverlaidLater(const std::vector<DrawnItem>& frame, const DrawnItem* item, const Box& box,
                   const Box& screen, const std::string& own) {
    for (const DrawnItem* d = item + 1; d < frame.data() + frame.size(); ++d) {
        if (d->kind == DrawnItem::Kind::Touch || d->kind == DrawnItem::Kind::Row ||
            d->kind == DrawnItem::Kind::Name)
            continue;
        if (d->alpha < 0.05f || Under(d->path, own)) continue;
        if (!Intersect(Intersect(Clipped(*d), screen), box).empty()) return true;
    }
    return false;
}

// The numbers a text holds: runs of digits with their thousands' commas, as written and bare.
std::vector<std::pair<std::string, std::string>> Numbers(std::string_view text) {
    std::vector<std::pair<std::string, std::string>> out;
    size_t i = 0;
    while (i < text.size()) {
        if (!(text[i] >= '0' && text[i] <= '9')) {
            ++i;
            continue;
        }
        std::string written, bare;
        while (i < text.size()) {
            const char c = text[i];
            if (c >= '0' && c <= '9') {
                written += c, bare += c;
            } else if (c == ',' && i + 1 < text.size() && text[i + 1] >= '0' && text[i + 1] <= '9') {
                written += c;
            } else {
                break;
            }
            ++i;
        }
        out.emplace_back(written, bare);
    }
    return out;
}

bool HasLetter(std::string_view text) {
    for (unsigned char c : text)
        if (std::isalpha(c) || c >= 0x80) return true;
    return false;
}

}  // namespace

double LayoutCheck::Contrast(uint32_t a, uint32_t b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

bool LayoutCheck::HasMarkup(std::string_view text) {
    // A colour is six or eight hex digits with a letter among them ("[100000]" may be a count).
    // Of the angle-bracket tags only a colour's or a size's: "<b>" is what a player may type in a
    // name ("Streamer<b>One</b>"), shown as typed.
    static const std::regex tag(
        R"(\[(/?[biusc]|/?sub|/?sup|-|/?url(=[^\]]*)?)\]|\[[0-9a-fA-F]{6}([0-9a-fA-F]{2})?\]|</?(color|size)(=[^>]*)?>)");
    std::cmatch m;
    const std::string t(text);
    if (!std::regex_search(t.c_str(), m, tag)) return false;
    const std::string found = m.str();
    if (found.size() >= 8 && found[0] == '[' && std::isxdigit(static_cast<unsigned char>(found[1]))) {
        for (char c : found)
            if (std::isalpha(static_cast<unsigned char>(c))) return true;
        return found == "[000000]";
    }
    return true;
}

bool LayoutCheck::IsFigure(std::string_view raw) {
    const std::string joined = JoinedLines(raw);
    std::string_view t = Trimmed(joined);
    if (!t.empty() && (t.front() == '+' || t.front() == '-' || t.front() == 'x' || t.front() == 'X'))
        t.remove_prefix(1);
    if (!t.empty() && t.back() == '%') t.remove_suffix(1);
    if (t.empty() || !(t.front() >= '0' && t.front() <= '9') || !(t.back() >= '0' && t.back() <= '9'))
        return false;
    for (char c : t)
        if (!((c >= '0' && c <= '9') || c == ',' || c == '.')) return false;
    return true;
}

std::vector<LayoutFinding> LayoutCheck::Read(const std::vector<DrawnItem>& frame, const FramePixels& pixels,
                                             const ScreenFacts& facts) {
    std::vector<LayoutFinding> out;
    const Box screen{0, 0, static_cast<double>(pixels.width), static_cast<double>(pixels.height)};
    const double screenArea = std::max(1.0, static_cast<double>(pixels.width) * pixels.height);
    std::map<std::string, const ScreenFacts::Ink*> inks;
    for (const ScreenFacts::Ink& ink : facts.inks) inks[ink.path] = &ink;

    struct Shown {
        const DrawnItem* item;
        Box box;
    };
    std::vector<Shown> labels, icons;
    for (const DrawnItem& d : frame) {
        if (d.alpha < kShownAlpha || d.kind == DrawnItem::Kind::Touch || d.kind == DrawnItem::Kind::Row ||
            d.kind == DrawnItem::Kind::Name)
            continue;
        const Box shown = Intersect(Clipped(d), screen);
        if (shown.x1 - shown.x0 < 1.0 || shown.y1 - shown.y0 < 1.0) continue;
        if (d.kind == DrawnItem::Kind::Label && Trimmed(d.text).empty()) continue;
        if (CoveredLater(frame, &d, shown, screen)) continue;
        (d.kind == DrawnItem::Kind::Label ? labels : icons).push_back({&d, shown});
    }

    for (const Shown& l : labels) {
        const DrawnItem& d = *l.item;
        // Mark-up the label printed instead of reading it, or an id padded the way an id is.
        if (HasMarkup(d.text)) {
            out.push_back({LayoutFinding::Kind::Markup, Where(d, l.box) + " shows mark-up as text"});
        } else if (const std::string joined = JoinedLines(d.text);
                   Trimmed(joined).size() >= 4 && Trimmed(joined).size() <= 12 &&
                   Trimmed(joined).front() == '0' && TableIds()) {
            const std::string_view t = Trimmed(joined);
            bool digits = true;
            for (char c : t) digits = digits && c >= '0' && c <= '9';
            if (digits && TableIds()(std::stoll(std::string(t))))
                out.push_back({LayoutFinding::Kind::Markup, Where(d, l.box) + " shows a content id as text"});
        }
        // Contrast: the text's colour against the colour most of its box shows besides the text.
        const auto ink = inks.find(d.path);
        if (ink == inks.end() || pixels.data == nullptr) continue;
        // A window drawn later over a side of the label (a popup over the screen below) hides that
        // side: the text is read where it shows, not against the window's colour.
        Box seen = l.box;
        for (const DrawnItem* o = &d + 1; o < frame.data() + frame.size(); ++o) {
            if ((o->kind != DrawnItem::Kind::Sprite && o->kind != DrawnItem::Kind::Texture) || !o->opaque ||
                o->alpha < kShownAlpha)
                continue;
            const Box cover = Intersect(Clipped(*o), screen);
            if (Intersect(cover, seen).empty() || Area(cover) < 4.0 * Area(seen)) continue;
            if (cover.y0 <= seen.y0 && cover.y1 >= seen.y1) {
                if (cover.x0 > seen.x0) seen.x1 = std::min(seen.x1, cover.x0);
                else seen.x0 = std::max(seen.x0, cover.x1);
            } else if (cover.x0 <= seen.x0 && cover.x1 >= seen.x1) {
                if (cover.y0 > seen.y0) seen.y1 = std::min(seen.y1, cover.y0);
                else seen.y0 = std::max(seen.y0, cover.y1);
            }
        }
        if (seen.empty()) continue;
        const PixelBox box = Pixels(seen, pixels);
        if (box.x1 - box.x0 < 4 || box.y1 - box.y0 < 4) continue;
        const uint32_t text = Rgb(ink->second->r, ink->second->g, ink->second->b);
        int64_t inked = 0;
        const Dominant back = DominantColour(pixels, box, [&](int32_t, int32_t, uint32_t c) {
            const bool glyph = Distance(c, text) <= 40;
            inked += glyph ? 1 : 0;
            return glyph;
        });
        uint32_t behind = back.colour;
        if (back.counted < box.area() / 10) {
            // Nearly the whole box is within a step of the text's colour: what is behind is
            // what most of the box shows, and the text is hardly seen.
            behind = DominantColour(pixels, box, [](int32_t, int32_t, uint32_t) { return false; }).colour;
        } else if (inked == 0) {
            continue;  // the text drawn in another colour than its label's
        } else if (back.share < 0.3) {
            // Over a picture or a gradient: the colour of middle lightness of what shows around
            // the letters stands for it.
            std::vector<std::pair<double, uint32_t>> around;
            for (int32_t y = box.y0; y < box.y1; ++y)
                for (int32_t x = box.x0; x < box.x1; ++x)
                    if (const uint32_t c = pixels.At(x, y) & 0xffffff; Distance(c, text) > 40)
                        around.emplace_back(Luminance(c), c);
            std::nth_element(around.begin(), around.begin() + static_cast<std::ptrdiff_t>(around.size() / 2),
                             around.end());
            behind = around[around.size() / 2].second;
        }
        double contrast = Contrast(text, behind);
        if (ink->second->edged)
            contrast =
                std::max(contrast, Contrast(text, Rgb(ink->second->er, ink->second->eg, ink->second->eb)));
        if (contrast < kMinContrast) {
            char ratio[32];
            std::snprintf(ratio, sizeof ratio, "%.1f:1", contrast);
            out.push_back({LayoutFinding::Kind::LowContrast, Where(d, l.box) + " in #" + Hex(text) +
                                                                 " over #" + Hex(behind) +
                                                                 " has a contrast of " + ratio});
        }
    }

    // A figure alone: no label with words, nor an icon, beside it on its row or just above it. A
    // caption stands further off on its row (a table's column of names) than above it; a button's
    // own caption says what the button does, not what a figure outside it counts; a figure
    // between two buttons on its row is a stepper's count, and buttons numbered side by side are
    // pages or levels.
    auto near = [](const Box& a, const Box& b, double rowReach, double aboveReach) {
        const bool row =
            std::min(a.y1, b.y1) - std::max(a.y0, b.y0) > 0.3 * std::min(a.y1 - a.y0, b.y1 - b.y0);
        const double gapX = std::max({0.0, b.x0 - a.x1, a.x0 - b.x1});
        const bool column = std::min(a.x1, b.x1) - std::max(a.x0, b.x0) > 0.0 ||
                            std::abs((a.x0 + a.x1) - (b.x0 + b.x1)) / 2 <= aboveReach;
        const double above = a.y0 - b.y1;  // b above a
        return (row && gapX <= rowReach) || (column && above >= -(a.y1 - a.y0) * 0.5 && above <= aboveReach);
    };
    std::vector<const DrawnItem*> buttons;
    for (const DrawnItem& d : frame)
        if (d.kind == DrawnItem::Kind::Touch && d.w > 0 && d.h > 0) buttons.push_back(&d);
    auto buttonOf = [&](const DrawnItem& d) -> const DrawnItem* {
        for (const DrawnItem* b : buttons)
            if (Under(d.path, b->path)) return b;
        return nullptr;
    };
    // Figures the screen draws as a board: four or more labels of one name, all figures, laid in
    // two or more rows and columns (a bingo card's cells). Each is its cell's number, the board
    // their caption.
    auto leaf = [](const std::string& path) {
        const size_t slash = path.rfind('/');
        return slash == std::string::npos ? path : path.substr(slash + 1);
    };
    std::map<std::string, std::vector<const Shown*>> figuresByName;
    for (const Shown& l : labels)
        if (IsFigure(l.item->text)) figuresByName[leaf(l.item->path)].push_back(&l);
    std::set<const Shown*> onBoard;
    for (const auto& [name, same] : figuresByName) {
        if (same.size() < 4) continue;
        std::set<long> xs, ys;
        for (const Shown* f : same) {
            xs.insert(std::lround((f->box.x0 + f->box.x1) / 2 / 4));
            ys.insert(std::lround((f->box.y0 + f->box.y1) / 2 / 4));
        }
        if (xs.size() >= 2 && ys.size() >= 2) onBoard.insert(same.begin(), same.end());
    }
    std::vector<const Shown*> bare;
    std::set<const Shown*> captionedFigures;
    for (const Shown& l : labels) {
        if (!IsFigure(l.item->text) || onBoard.count(&l)) continue;
        // A figure drawn on a gauge is one of its steps: the gauge says what it counts.
        bool onBar = false;
        for (const ScreenFacts::Bar& bar : facts.bars)
            onBar = onBar || !Intersect(l.box, {bar.x, bar.y, bar.x + bar.w, bar.y + bar.h}).empty();
        if (onBar) continue;
        const double h = l.box.y1 - l.box.y0, reach = std::max(24.0, 2.0 * h), rowReach = std::max(40.0, 5.0 * h);
        const DrawnItem* own = buttonOf(*l.item);
        // A button named by a multiplier (the battle's speed "x1") says what a press sets.
        const std::string joined = JoinedLines(l.item->text);
        const std::string_view t = Trimmed(joined);
        bool captioned = own && !t.empty() && (t.front() == 'x' || t.front() == 'X');
        for (const Shown& o : labels) {
            if (captioned) break;
            if (&o == &l || IsFigure(o.item->text) || !HasLetter(o.item->text)) continue;
            if (const DrawnItem* b = buttonOf(*o.item); b && b != own) continue;
            captioned = near(l.box, o.box, rowReach, reach);
        }
        for (const Shown& o : icons) {
            if (captioned) break;
            // An icon, a card or a button's picture says what the figure counts; a window or a
            // backdrop under the figure does not.
            if (Area(o.box) > 0.08 * screenArea || o.item->sprite.empty()) continue;
            // A count just over its card (a summon result's pieces over the unit's portrait) too.
            captioned = near(l.box, o.box, reach, reach) || !Intersect(l.box, o.box).empty() ||
                        near(o.box, l.box, 0.0, 0.5 * h);
        }
        bool left = false, right = false;
        for (const DrawnItem* b : buttons) {
            const Box bb = Intersect(Clipped(*b), screen);
            if (!near(l.box, bb, rowReach, 0.0) || b == own) continue;
            left = left || bb.x1 <= l.box.x0 + kSlack;
            right = right || bb.x0 >= l.box.x1 - kSlack;
        }
        captioned = captioned || (left && right);
        // A row of buttons numbered in turn (pages, levels) reads as such.
        for (const Shown& o : labels) {
            if (captioned || !own) break;
            const DrawnItem* b = buttonOf(*o.item);
            captioned = b && b != own && IsFigure(o.item->text) && near(l.box, o.box, rowReach, 0.0);
        }
        if (captioned)
            captionedFigures.insert(&l);
        else
            bare.push_back(&l);
    }
    // A table's row reads from its caption at the row's start: a figure whose nearest label to the
    // left on its row is a captioned figure ("AP  12  14": now and next) is a column of that row.
    auto leftOnRow = [&](const Shown& l) -> const Shown* {
        const Shown* nearest = nullptr;
        for (const Shown& o : labels) {
            if (&o == &l || o.item->screen != l.item->screen || o.box.x1 > l.box.x0 + kSlack) continue;
            const bool row = std::min(l.box.y1, o.box.y1) - std::max(l.box.y0, o.box.y0) >
                             0.5 * std::min(l.box.y1 - l.box.y0, o.box.y1 - o.box.y0);
            if (row && (!nearest || o.box.x1 > nearest->box.x1)) nearest = &o;
        }
        return nearest;
    };
    for (bool grew = true; grew;) {
        grew = false;
        for (auto it = bare.begin(); it != bare.end();) {
            const Shown& l = **it;
            const double columnReach = 2.0 * std::max(40.0, 5.0 * (l.box.y1 - l.box.y0));
            const Shown* left = leftOnRow(l);
            const bool column = left && captionedFigures.count(left) && l.box.x0 - left->box.x1 <= columnReach;
            if (!column) {
                ++it;
                continue;
            }
            captionedFigures.insert(&l);
            it = bare.erase(it);
            grew = true;
        }
    }
    for (const Shown* l : bare)
        out.push_back({LayoutFinding::Kind::NoCaption,
                       Where(*l->item, l->box) + " is a figure with no caption or icon beside it"});

    // One figure twice: in two labels side by side, or written two ways on one screen.
    for (size_t i = 0; i < labels.size(); ++i) {
        for (size_t j = i + 1; j < labels.size(); ++j) {
            const Shown &a = labels[i], &b = labels[j];
            if (a.item->text == b.item->text && !IsFigure(a.item->text)) continue;
            // A count beside a fraction of it ("850" by its gauge's "850/1000", a material's need by
            // "held / need") says two things: the amount, and how far it is along.
            const bool aFraction = a.item->text.find('/') != std::string::npos;
            const bool bFraction = b.item->text.find('/') != std::string::npos;
            if (aFraction != bFraction && IsFigure(aFraction ? b.item->text : a.item->text)) continue;
            // Two copies of one part spawned over and over (a damage number's for each of two hits
            // of one size) tell two events, not one figure twice.
            if (a.item->path == b.item->path && a.item->path.find("(Clone)") != std::string::npos) continue;
            // Two entries of a table whose figures happen to be equal (two enemies' damage) are two things.
            if (RowsOfOneTable(a.item->path, b.item->path)) continue;
            const double reach = 2.0 * std::max(a.box.y1 - a.box.y0, b.box.y1 - b.box.y0);
            const bool beside = near(a.box, b.box, reach, reach) || near(b.box, a.box, reach, reach);
            std::string found;
            for (const auto& [wa, ba] : Numbers(a.item->text)) {
                if (ba.size() < 3) continue;
                for (const auto& [wb, bb] : Numbers(b.item->text))
                    if (ba == bb && (wa != wb || beside)) found = wa == wb ? wa : wa + "\" and \"" + wb;
            }
            if (!found.empty())
                out.push_back({LayoutFinding::Kind::Twice, "\"" + found +
                                                               "\" is drawn twice: " + Where(*a.item, a.box) +
                                                               " and " + Where(*b.item, b.box)});
        }
    }

    // A toast left over the screen that came after the one it spoke for.
    for (const ScreenFacts::Toast& toast : facts.toasts) {
        if (toast.raisedOver == toast.over) continue;
        for (const Shown& l : labels) {
            if (!Under(l.item->path, toast.path)) continue;
            out.push_back({LayoutFinding::Kind::StrayToast, Where(*l.item, l.box) + " was raised over " +
                                                                toast.raisedOver + " and stands over " +
                                                                toast.over});
            break;
        }
    }

    // A bar whose box shows only the colour around it.
    for (const ScreenFacts::Bar& bar : facts.bars) {
        if (pixels.data == nullptr) break;
        Box box{1e18, 1e18, -1e18, -1e18};
        const DrawnItem* last = nullptr;
        for (const DrawnItem& d : frame) {
            if (!IsPicture(d) || d.alpha < kShownAlpha) continue;
            bool part = Under(d.path, bar.path);
            for (const std::string& p : bar.parts) part = part || Under(d.path, p);
            if (!part) continue;
            const Box b = Intersect(Clipped(d), screen);
            if (b.empty()) continue;
            box = {std::min(box.x0, b.x0), std::min(box.y0, b.y0), std::max(box.x1, b.x1),
                   std::max(box.y1, b.y1)};
            last = &d;
        }
        const bool drewNothing = !last;
        if (drewNothing) {
            // None of its widgets drew a thing: its box is where it should show, after the last
            // item of its screen (what comes later lies over it, a view the screen opens over
            // itself on a deeper panel too).
            box = Intersect({bar.x, bar.y, bar.x + bar.w, bar.y + bar.h}, screen);
            for (const DrawnItem& d : frame)
                if (!bar.screen.empty() && d.screen == bar.screen) last = &d;
        }
        if (!last || box.empty()) continue;
        const bool laterCover = OverlaidLater(frame, last, box, screen, bar.path);
        const PixelBox inside = Pixels(box, pixels);
        if (laterCover || inside.x1 - inside.x0 < 4 || inside.y1 - inside.y0 < 2) continue;
        const PixelBox ring{inside.x0 - 3, inside.y0 - 3, inside.x1 + 3, inside.y1 + 3};
        const PixelBox around{std::max(0, ring.x0), std::max(0, ring.y0), std::min(pixels.width, ring.x1),
                              std::min(pixels.height, ring.y1)};
        const Dominant outside = DominantColour(pixels, around, [&](int32_t x, int32_t y, uint32_t) {
            return x >= inside.x0 && x < inside.x1 && y >= inside.y0 && y < inside.y1;
        });
        if (outside.counted == 0 || outside.share < 0.6) continue;
        int64_t differing = 0;
        for (int32_t y = inside.y0; y < inside.y1; ++y)
            for (int32_t x = inside.x0; x < inside.x1; ++x)
                differing += Distance(pixels.At(x, y), outside.colour) > 12;
        if (differing == 0) {
            char at[64];
            std::snprintf(at, sizeof at, " at (%.0f,%.0f %.0fx%.0f)", box.x0, box.y0, box.x1 - box.x0,
                          box.y1 - box.y0);
            out.push_back({LayoutFinding::Kind::EmptyBar, "the bar " + bar.path + at +
                                                              (drewNothing ? " draws none of its widgets" : "") +
                                                              " and shows nothing but the #" +
                                                              Hex(outside.colour) + " around it"});
        }
    }
    return out;
}

bool LayoutCheck::WriteContactSheet(const std::vector<std::filesystem::path>& pictures,
                                    const std::filesystem::path& out, std::string* error, const std::string& title) {
    constexpr int kThumbW = 320, kThumbH = 180, kCaption = 18, kGap = 8, kColumns = 5;
    const int kTitle = title.empty() ? 0 : 36;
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
        cairo_image_surface_create(CAIRO_FORMAT_RGB24, kColumns * cellW + kGap, rows * cellH + kGap + kTitle);
    cairo_t* cr = cairo_create(sheet);
    cairo_set_source_rgb(cr, 0.2, 0.2, 0.22);
    cairo_paint(cr);
    if (!title.empty()) {
        // The road's name heads its page.
        PangoLayout* heading = pango_cairo_create_layout(cr);
        PangoFontDescription* hd = pango_font_description_from_string("Noto Sans Bold");
        pango_font_description_set_absolute_size(hd, 22 * PANGO_SCALE);
        pango_layout_set_font_description(heading, hd);
        pango_font_description_free(hd);
        pango_layout_set_text(heading, title.c_str(), -1);
        cairo_set_source_rgb(cr, 1.0, 0.85, 0.4);
        cairo_move_to(cr, kGap, 4);
        pango_cairo_show_layout(cr, heading);
        g_object_unref(heading);
    }
    PangoLayout* caption = pango_cairo_create_layout(cr);
    PangoFontDescription* fd = pango_font_description_from_string("Noto Sans");
    pango_font_description_set_absolute_size(fd, 11 * PANGO_SCALE);
    pango_layout_set_font_description(caption, fd);
    pango_font_description_free(fd);
    pango_layout_set_width(caption, kThumbW * PANGO_SCALE);
    pango_layout_set_ellipsize(caption, PANGO_ELLIPSIZE_MIDDLE);
    for (size_t i = 0; i < read.size(); ++i) {
        const double x = kGap + static_cast<double>(i % kColumns) * cellW;
        const double y = kTitle + kGap + static_cast<double>(i / kColumns) * cellH;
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
