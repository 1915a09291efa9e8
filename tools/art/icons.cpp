// Sample art for the icon families the screens draw, so a picture shows where the game shows an
// icon: unit portraits and small icons, item, equipment, spell and currency icons, rarity frames
// and grade marks, job and symbol marks, event banners. Each icon is made from its name alone: the
// family (read from the name) picks the shape, the name's hash the colour, and the name's words
// the glyph on it (its number only as a row of dots: no picture prints a content id), so two
// icons of one family differ and the same name always gives the same picture. The goods a
// player counts each have a shape: a coin, a gem, a paid gem, a ticket, a box, a costume, a boss.
//
//   art_icons [--texts] NAMES OUTDIR [TABLES]
//                            writes OUTDIR/<name>.png for every name in the file NAMES (one a
//                            line; '#' starts a comment), then OUTDIR/icons.stamp. With the
//                            sample tables' folder TABLES a unit's or monster's portrait carries
//                            the name its row's text key gives (unit.json, monster.json,
//                            TextCommon.json), so a portrait reads as the unit, not its id.
//                            --texts lists every text drawn, a line "NAME<tab>TEXT" each
#include <cairo.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

enum class Family { Digit, NumberMark, Unit, Spell, Equipment, Item, Currency, Coin, Gem, PaidGem, Ticket, Chest, Costume, Boss, Frame, Grade, Job, Symbol, Banner, Chapter, Map, Stage, Board, Summon, Window, Mark, Effect, Slime, Cover, Dice, Other };

std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

bool Has(const std::string& s, const char* word) {
    return s.find(word) != std::string::npos;
}

Family FamilyOf(const std::string& name) {
    const std::string n = Lower(name);
    if (n.starts_with("fx_")) return Family::Effect;
    // The slime tower's slimes and its backdrop; a sold-out product's cover.
    if (n.starts_with("slime_")) return Family::Slime;
    if (n == "sold_out") return Family::Cover;
    // The collection events' pictures are scenes (the board game lies over one), not cash.
    if (n.starts_with("img_cash_collection") || n.starts_with("img_cash_package")) return Family::Map;
    if (n.starts_with("dice")) return Family::Dice;
    if (n.starts_with("number_")) return Family::Digit;
    if (n.starts_with("num_")) return Family::NumberMark;
    if (Has(n, "loading")) return Family::Effect;  // the spinner: a ring of light, not a card
    if (n.starts_with("title_chapter")) return Family::Chapter;
    // Maps and backgrounds are landscapes.
    if (n.starts_with("map_") || n.starts_with("story_bg") || n.starts_with("bg_")) return Family::Map;
    if (n.starts_with("stage_")) return Family::Stage;
    if (n.starts_with("attendance_")) return Family::Board;
    // Windows and list backgrounds are plain panels; the small marks say what they mark.
    if (n == "popup_bg" || n == "popup_window" || n == "popup_paper" || n == "list_bg" || n == "listitem_bg" || n == "tooltip_bg" ||
        n == "btn_disabled" ||
        // the shops' screens, bars and package backgrounds
        n == "store_bg" || n == "store_cash_bg" || n == "store_price_bar" || n == "store_time_bar" ||
        n == "store_title_bar" || n.starts_with("img_cash_bg") ||
        // the light plate of a ticket counter, under its dark figures; a bingo card's cell
        n == "goods_bar" || n == "bingo_cell" ||
        // the events screen's backdrop
        n == "event_bg" ||
        // the whole-screen backdrop of a battle's result
        n == "result_bg")
        return Family::Window;
    // A list row's other looks: selected, received.
    if (n == "listitem_select" || n == "listitem_received") return Family::Window;
    if (n == "icon_complete" || n == "icon_check" || n == "check" || n == "icon_lock" || n == "balloon" ||
        // a friendly room's marks: closed (02) and open (03)
        n == "icon_lock02" || n == "icon_lock03" ||
        // a slot that can be bought
        n == "icon_buy" ||
        n == "new_mark" || n == "reddot" || n == "icon_reddot" || n == "icon_new" || n == "gauge_fill" ||
        n.starts_with("icon_wifi") || n.starts_with("icon_emoticon"))
        return Family::Mark;
    // The summon's scenes and parts; a unit's summoned figure ("ch_1002") is its portrait.
    if (n.starts_with("ch_")) return Family::Unit;
    if (n.starts_with("intro_") || n.starts_with("gacha_") || n == "box" || n == "flash" || n == "legend")
        return Family::Summon;
    if (Has(n, "banner") || Has(n, "event_")) return Family::Banner;
    if (Has(n, "frame") || Has(n, "rarity") || Has(n, "itemgrade") || Has(n, "slot_bg")) return Family::Frame;
    if (Has(n, "grade") || Has(n, "star")) return Family::Grade;
    if (Has(n, "job")) return Family::Job;
    if (Has(n, "symbol")) return Family::Symbol;
    if (Has(n, "skill") || Has(n, "spell") || Has(n, "card")) return Family::Spell;
    if (Has(n, "equip") || Has(n, "weapon") || Has(n, "armor") || Has(n, "helmet") || Has(n, "ring"))
        return Family::Equipment;
    // The goods a player counts, each of its own shape so a price reads by its picture: a coin, a
    // cut gem, a paid gem (a crystal, not a recoloured gem), a ticket, a box, a costume, a boss.
    if (Has(n, "paidgem") || Has(n, "gem_paid") || n == "icon_cash" || n == "spr_cash" || Has(n, "icon_dia"))
        return Family::PaidGem;
    if (Has(n, "gem")) return Family::Gem;
    if (Has(n, "ticket")) return Family::Ticket;
    if ((Has(n, "gold") || Has(n, "coin") || Has(n, "mileage")) && !Has(n, "rank")) return Family::Coin;
    if (Has(n, "box") && !Has(n, "mailbox")) return Family::Chest;
    if (Has(n, "costume")) return Family::Costume;
    if (Has(n, "boss")) return Family::Boss;
    if (Has(n, "gold") || Has(n, "gem") || Has(n, "coin") || Has(n, "mileage") || Has(n, "ticket") ||
        Has(n, "cash") || Has(n, "dia") || Has(n, "stamina") || Has(n, "currency") || Has(n, "point"))
        return Family::Currency;
    if (Has(n, "char") || Has(n, "unit") || Has(n, "portrait") || Has(n, "boss") || Has(n, "monster") ||
        Has(n, "costume"))
        return Family::Unit;
    if (Has(n, "item") || Has(n, "stone") || Has(n, "piece") || Has(n, "box") || Has(n, "icon")) return Family::Item;
    return Family::Other;
}

uint32_t Hash(const std::string& s) {
    uint32_t h = 2166136261u;
    for (unsigned char c : s) h = (h ^ c) * 16777619u;
    return h;
}

// The innermost objects of a table file, as text: each row of its lists.
std::vector<std::string> Rows(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream all;
    all << in.rdbuf();
    const std::string text = all.str();
    std::vector<std::string> rows;
    std::vector<size_t> open;
    bool quoted = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            if (c == '\\') ++i;
            else if (c == '"') quoted = false;
        } else if (c == '"') {
            quoted = true;
        } else if (c == '{') {
            open.push_back(i);
        } else if (c == '}' && !open.empty()) {
            const size_t from = open.back();
            open.pop_back();
            const std::string row = text.substr(from, i - from + 1);
            if (row.find('{', 1) == std::string::npos) rows.push_back(row);
        }
    }
    return rows;
}

std::string Field(const std::string& row, const std::string& key) {
    std::smatch m;
    const std::regex text("\"" + key + "\"\\s*:\\s*\"([^\"]*)\"");
    if (std::regex_search(row, m, text)) return m[1];
    const std::regex number("\"" + key + "\"\\s*:\\s*(-?[0-9]+)");
    if (std::regex_search(row, m, number)) return m[1];
    return {};
}

// The names the portraits carry: by a row's icon name and by its id.
struct UnitNames {
    std::map<std::string, std::string> byIcon, byId, texts;

    void Read(const std::filesystem::path& tables) {
        for (const std::string& row : Rows(tables / "TextCommon.json")) texts[Field(row, "id")] = Field(row, "english");
        const auto add = [&](const std::string& file, const char* nameKey) {
            for (const std::string& row : Rows(tables / file)) {
                const auto text = texts.find(Field(row, nameKey));
                if (text == texts.end() || text->second.empty()) continue;
                if (const std::string icon = Field(row, "icon"); !icon.empty()) byIcon.emplace(icon, text->second);
                if (const std::string id = Field(row, "id"); !id.empty()) byId.emplace(id, text->second);
            }
        };
        add("unit.json", "nameId");
        add("monster.json", "name_Id");
    }

    // "Icon_Char_1002_S_Dis": the row whose icon the name starts with, else the row of its id.
    std::string OfIcon(const std::string& name) const {
        for (auto it = byIcon.rbegin(); it != byIcon.rend(); ++it)
            if (name.starts_with(it->first) && (name.size() == it->first.size() || name[it->first.size()] == '_'))
                return it->second;
        return {};
    }
    std::string Of(const std::string& name, const std::string& number) const {
        if (std::string byName = OfIcon(name); !byName.empty()) return byName;
        const auto id = byId.find(number);
        if (id != byId.end()) return id->second;
        // A unit the servers add to the table at run time (a preset's roster) keeps its id's name key.
        const auto text = number.empty() ? texts.end() : texts.find("Txt_Unit_" + number);
        return text == texts.end() ? std::string() : text->second;
    }
};

UnitNames g_unitNames;

struct Rgb {
    double r, g, b;
};

Rgb Hue(double hue, double s, double v) {
    const double c = v * s, hp = std::fmod(hue, 360.0) / 60.0, x = c * (1 - std::fabs(std::fmod(hp, 2.0) - 1)),
                 m = v - c;
    double r = 0, g = 0, b = 0;
    switch (static_cast<int>(hp)) {
        case 0: r = c, g = x; break;
        case 1: r = x, g = c; break;
        case 2: g = c, b = x; break;
        case 3: g = x, b = c; break;
        case 4: r = x, b = c; break;
        default: r = c, b = x; break;
    }
    return {r + m, g + m, b + m};
}

// The words of a name without the family's own ("Icon", "S", "L") and its number.
void Words(const std::string& name, std::vector<std::string>& words, std::string& number) {
    std::string w;
    auto flush = [&] {
        if (w.empty()) return;
        const std::string l = Lower(w);
        bool digits = true;
        for (char c : w) digits = digits && std::isdigit(static_cast<unsigned char>(c));
        if (digits)
            number = w;
        else if (l != "icon" && l != "s" && l != "l" && l != "m" && l != "sp" && l != "png" && l != "img" && l != "ui")
            words.push_back(w);
        w.clear();
    };
    for (char c : name) {
        if (c == '_' || c == '-' || c == '.' || c == ' ') {
            flush();
        } else if (!w.empty() && std::isdigit(static_cast<unsigned char>(c)) != std::isdigit(static_cast<unsigned char>(w.back()))) {
            flush();
            w += c;
        } else {
            w += c;
        }
    }
    flush();
}

// One or two letters and the id's last digits: what tells one icon of a family from another.
std::string Glyph(const std::string& name, std::string& number) {
    std::vector<std::string> words;
    Words(name, words, number);
    std::string g;
    // The last word names the thing ("Icon_Item_Potion" -> "P"); the one before its kind.
    for (size_t i = words.size() > 2 ? words.size() - 2 : 0; i < words.size(); ++i)
        g += static_cast<char>(std::toupper(static_cast<unsigned char>(words[i][0])));
    // A name of one word and no number would share its letter with too many: two letters tell
    // "Adventure" from "Arena".
    if (words.size() == 1 && number.empty() && words[0].size() > 1)
        g += static_cast<char>(std::tolower(static_cast<unsigned char>(words[0][1])));
    if (number.size() > 4) number = number.substr(number.size() - 4);
    return g;
}

// With --texts every text drawn is listed ("NAME<tab>TEXT"), so a check can see that no picture
// prints a content id.
bool g_listTexts = false;
std::string g_drawing;

void Text(cairo_t* cr, const std::string& text, double cx, double cy, double px, Rgb fill, bool bold = true) {
    if (text.empty()) return;
    if (g_listTexts) std::cout << g_drawing << "\t" << text << "\n";
    PangoLayout* layout = pango_cairo_create_layout(cr);
    PangoFontDescription* fd = pango_font_description_from_string(bold ? "Noto Sans Bold" : "Noto Sans");
    pango_font_description_set_absolute_size(fd, px * PANGO_SCALE);
    pango_layout_set_font_description(layout, fd);
    pango_font_description_free(fd);
    pango_layout_set_text(layout, text.c_str(), -1);
    int w = 0, h = 0;
    pango_layout_get_pixel_size(layout, &w, &h);
    cairo_move_to(cr, cx - w / 2.0, cy - h / 2.0);
    pango_cairo_layout_path(cr, layout);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.6);
    cairo_set_line_width(cr, px / 8.0);
    cairo_stroke_preserve(cr);
    cairo_set_source_rgb(cr, fill.r, fill.g, fill.b);
    cairo_fill(cr);
    g_object_unref(layout);
}

void RoundRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

void Polygon(cairo_t* cr, double cx, double cy, double r, int sides, double turn, double inner = 0.0) {
    const int points = inner > 0 ? sides * 2 : sides;
    for (int i = 0; i < points; ++i) {
        const double a = turn + 2 * M_PI * i / points;
        const double rr = inner > 0 && (i % 2) ? inner : r;
        if (i == 0)
            cairo_move_to(cr, cx + rr * std::cos(a), cy + rr * std::sin(a));
        else
            cairo_line_to(cr, cx + rr * std::cos(a), cy + rr * std::sin(a));
    }
    cairo_close_path(cr);
}

void Fill(cairo_t* cr, Rgb c, double shade = 1.0) {
    cairo_set_source_rgb(cr, c.r * shade, c.g * shade, c.b * shade);
    cairo_fill_preserve(cr);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.55);
    cairo_set_line_width(cr, 3.0);
    cairo_stroke(cr);
}

// A row of dots in place of a content id: what tells two icons of one family apart without
// printing the id (a player never reads "0501" on a card).
void Pips(cairo_t* cr, const std::string& number, double cx, double cy, Rgb c) {
    if (number.empty()) return;
    uint32_t h = 7;
    for (char d : number) h = h * 31 + static_cast<uint32_t>(d);
    const int n = 1 + static_cast<int>(h % 4);
    for (int i = 0; i < n; ++i) {
        cairo_arc(cr, cx + (i - (n - 1) / 2.0) * 14.0, cy, 4.5, 0, 2 * M_PI);
        Fill(cr, c);
    }
}

void Stroke(cairo_t* cr, Rgb c, double width) {
    cairo_set_source_rgb(cr, c.r, c.g, c.b);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

// The goods' own shapes (Family::Coin ... Family::Boss); `main` is the name's colour.
void DrawGoods(cairo_t* cr, Family family, const std::string& lower, Rgb main, Rgb dark) {
    const Rgb light{0.98, 0.96, 0.9};
    switch (family) {
        case Family::Coin: {
            // A thick disc: its edge below, its face with a raised rim and a star stamped in it.
            const Rgb face = Has(lower, "gold") ? Rgb{1.0, 0.8, 0.25} : main;
            cairo_save(cr);
            cairo_translate(cr, 64, 70);
            cairo_scale(cr, 1.0, 0.92);
            cairo_arc(cr, 0, 0, 54, 0, 2 * M_PI);
            Fill(cr, face, 0.6);
            cairo_restore(cr);
            cairo_arc(cr, 64, 62, 52, 0, 2 * M_PI);
            Fill(cr, face);
            cairo_arc(cr, 64, 62, 40, 0, 2 * M_PI);
            Stroke(cr, Rgb{face.r * 0.7, face.g * 0.7, face.b * 0.7}, 5);
            Polygon(cr, 64, 62, 26, 5, -M_PI / 2, 11);
            Fill(cr, face, 0.72);
            break;
        }
        case Family::Gem: {
            // A brilliant cut: a flat table, the crown's facets, the pavilion's point below.
            const Rgb c = lower == "icon_gem" || Has(lower, "icon_gem_") ? Rgb{0.3, 0.8, 0.95} : main;
            cairo_move_to(cr, 38, 22);
            cairo_line_to(cr, 90, 22);
            cairo_line_to(cr, 118, 50);
            cairo_line_to(cr, 64, 118);
            cairo_line_to(cr, 10, 50);
            cairo_close_path(cr);
            Fill(cr, c);
            cairo_move_to(cr, 10, 50);
            cairo_line_to(cr, 118, 50);
            cairo_move_to(cr, 38, 22);
            cairo_line_to(cr, 50, 50);
            cairo_line_to(cr, 64, 118);
            cairo_line_to(cr, 78, 50);
            cairo_line_to(cr, 90, 22);
            Stroke(cr, Rgb{c.r * 0.6, c.g * 0.6, c.b * 0.6}, 3);
            cairo_move_to(cr, 44, 28);
            cairo_line_to(cr, 60, 28);
            cairo_line_to(cr, 52, 44);
            cairo_close_path(cr);
            Fill(cr, light, 0.95);
            break;
        }
        case Family::PaidGem: {
            // A long six-sided crystal standing on its point, in red: bought gems are not the free ones.
            const Rgb c{0.9, 0.2, 0.45};
            cairo_move_to(cr, 64, 6);
            cairo_line_to(cr, 98, 30);
            cairo_line_to(cr, 98, 84);
            cairo_line_to(cr, 64, 122);
            cairo_line_to(cr, 30, 84);
            cairo_line_to(cr, 30, 30);
            cairo_close_path(cr);
            Fill(cr, c);
            cairo_move_to(cr, 64, 6);
            cairo_line_to(cr, 64, 122);
            cairo_move_to(cr, 30, 30);
            cairo_line_to(cr, 64, 44);
            cairo_line_to(cr, 98, 30);
            cairo_move_to(cr, 30, 84);
            cairo_line_to(cr, 64, 96);
            cairo_line_to(cr, 98, 84);
            Stroke(cr, Rgb{0.55, 0.08, 0.25}, 3);
            cairo_rectangle(cr, 38, 40, 8, 30);
            Fill(cr, light, 0.9);
            break;
        }
        case Family::Ticket: {
            // A slip with half-round notches on its ends and a torn-off stub behind a dashed line.
            RoundRect(cr, 6, 30, 116, 68, 8);
            cairo_new_sub_path(cr);
            cairo_arc(cr, 6, 64, 12, 0, 2 * M_PI);
            cairo_new_sub_path(cr);
            cairo_arc(cr, 122, 64, 12, 0, 2 * M_PI);
            cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
            Fill(cr, main);
            cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
            const double dash[] = {6, 5};
            cairo_set_dash(cr, dash, 2, 0);
            cairo_move_to(cr, 90, 34);
            cairo_line_to(cr, 90, 94);
            Stroke(cr, light, 3);
            cairo_set_dash(cr, nullptr, 0, 0);
            Polygon(cr, 48, 64, 20, 5, -M_PI / 2, 9);
            Fill(cr, light, 0.95);
            break;
        }
        case Family::Chest: {
            // A box: its body, its rounded lid, a band and a lock.
            RoundRect(cr, 12, 56, 104, 60, 6);
            Fill(cr, main, 0.8);
            cairo_move_to(cr, 12, 60);
            cairo_curve_to(cr, 12, 20, 116, 20, 116, 60);
            cairo_close_path(cr);
            Fill(cr, main);
            cairo_rectangle(cr, 12, 56, 104, 10);
            Fill(cr, dark);
            cairo_rectangle(cr, 56, 30, 16, 86);
            Fill(cr, Rgb{1.0, 0.82, 0.3});
            RoundRect(cr, 52, 56, 24, 26, 4);
            Fill(cr, dark);
            break;
        }
        case Family::Costume: {
            // A garment: shoulders and sleeves, the body, a collar.
            cairo_move_to(cr, 44, 14);
            cairo_line_to(cr, 8, 34);
            cairo_line_to(cr, 22, 62);
            cairo_line_to(cr, 34, 56);
            cairo_line_to(cr, 34, 118);
            cairo_line_to(cr, 94, 118);
            cairo_line_to(cr, 94, 56);
            cairo_line_to(cr, 106, 62);
            cairo_line_to(cr, 120, 34);
            cairo_line_to(cr, 84, 14);
            cairo_curve_to(cr, 78, 30, 50, 30, 44, 14);
            cairo_close_path(cr);
            Fill(cr, main);
            cairo_move_to(cr, 64, 30);
            cairo_line_to(cr, 64, 118);
            Stroke(cr, dark, 3);
            for (int i = 0; i < 3; ++i) {
                cairo_arc(cr, 72, 50 + 20 * i, 3.5, 0, 2 * M_PI);
                Fill(cr, light);
            }
            break;
        }
        case Family::Boss: {
            // A horned head with burning eyes and a crown of spikes.
            cairo_move_to(cr, 30, 44);
            cairo_line_to(cr, 10, 6);
            cairo_line_to(cr, 48, 30);
            cairo_close_path(cr);
            cairo_move_to(cr, 98, 44);
            cairo_line_to(cr, 118, 6);
            cairo_line_to(cr, 80, 30);
            cairo_close_path(cr);
            Fill(cr, Rgb{0.9, 0.85, 0.75});
            cairo_arc(cr, 64, 72, 46, 0, 2 * M_PI);
            Fill(cr, Rgb{0.45, 0.1, 0.15});
            cairo_move_to(cr, 36, 60);
            cairo_line_to(cr, 58, 68);
            cairo_line_to(cr, 38, 74);
            cairo_close_path(cr);
            cairo_move_to(cr, 92, 60);
            cairo_line_to(cr, 70, 68);
            cairo_line_to(cr, 90, 74);
            cairo_close_path(cr);
            Fill(cr, Rgb{1.0, 0.8, 0.2});
            cairo_move_to(cr, 44, 96);
            for (int i = 0; i < 5; ++i) cairo_line_to(cr, 48 + i * 8, i % 2 ? 104 : 92);
            Stroke(cr, light, 3);
            break;
        }
        default:
            break;
    }
}

// A sky: a vertical blend from its top colour to its bottom one over the whole picture.
void Sky(cairo_t* cr, double w, double h, Rgb top, Rgb bottom) {
    cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, h);
    cairo_pattern_add_color_stop_rgb(sky, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(sky, 1, bottom.r, bottom.g, bottom.b);
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_set_source(cr, sky);
    cairo_fill(cr);
    cairo_pattern_destroy(sky);
}

// ---- the story stage's art: its figures, dialogue box, name plate, scenes and banners ----------

// A standing character of the story stage, "story_actor_<key>": hair, face, tunic and cloak in
// the colours of the key, so each speaker is told apart at a glance.
void StoryFigure(cairo_t* cr, const std::string& key, double w) {
    const uint32_t k = Hash(key);
    const Rgb tunic = Hue(k % 360, 0.55, 0.7), cloak = Hue((k >> 7) % 360, 0.5, 0.45),
              hair = Hue((k >> 13) % 360, 0.5, 0.4), skin{0.96, 0.82, 0.7}, boots{0.3, 0.22, 0.18};
    const double cx = w / 2;
    // the cloak behind, the legs, the tunic
    cairo_move_to(cr, cx - 70, 150);
    cairo_line_to(cr, cx + 70, 150);
    cairo_line_to(cr, cx + 100, 400);
    cairo_line_to(cr, cx - 100, 400);
    cairo_close_path(cr);
    Fill(cr, cloak);
    for (const double side : {-1.0, 1.0}) {
        RoundRect(cr, cx + side * 30 - 22, 330, 44, 150, 12);
        Fill(cr, Rgb{0.3, 0.3, 0.38});
        RoundRect(cr, cx + side * 30 - 26, 450, 52, 50, 10);
        Fill(cr, boots);
        // the arms, the hands
        cairo_save(cr);
        cairo_translate(cr, cx + side * 78, 175);
        cairo_rotate(cr, -side * 0.15);
        RoundRect(cr, -20, 0, 40, 170, 18);
        Fill(cr, tunic, 0.85);
        cairo_arc(cr, 0, 178, 18, 0, 2 * M_PI);
        Fill(cr, skin);
        cairo_restore(cr);
    }
    RoundRect(cr, cx - 66, 150, 132, 210, 30);
    Fill(cr, tunic);
    RoundRect(cr, cx - 66, 300, 132, 22, 6);  // the belt
    Fill(cr, Rgb{0.45, 0.3, 0.18});
    // the head: hair behind, the face, eyes, mouth, the fringe
    cairo_arc(cr, cx, 88, 70, 0, 2 * M_PI);
    Fill(cr, hair);
    cairo_arc(cr, cx, 96, 56, 0, 2 * M_PI);
    Fill(cr, skin);
    for (const double side : {-1.0, 1.0}) {
        cairo_arc(cr, cx + side * 20, 100, 7, 0, 2 * M_PI);
        cairo_set_source_rgb(cr, 0.15, 0.15, 0.22);
        cairo_fill(cr);
    }
    cairo_arc(cr, cx, 120, 14, 0.2 * M_PI, 0.8 * M_PI);
    cairo_set_source_rgb(cr, 0.6, 0.25, 0.25);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    cairo_move_to(cr, cx - 62, 84);
    cairo_curve_to(cr, cx - 50, 30, cx + 50, 30, cx + 62, 84);
    cairo_curve_to(cr, cx + 30, 60, cx - 30, 60, cx - 62, 84);
    cairo_close_path(cr);
    Fill(cr, hair);
}

// A framed panel: the dark face, a gold rim and a thin inner line, kept at the panel's own shape.
void StoryPanel(cairo_t* cr, double w, double h, Rgb face, double alpha, double rim) {
    RoundRect(cr, rim / 2 + 1, rim / 2 + 1, w - rim - 2, h - rim - 2, 14);
    cairo_set_source_rgba(cr, face.r, face.g, face.b, alpha);
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, 0.86, 0.7, 0.36);
    cairo_set_line_width(cr, rim);
    cairo_stroke(cr);
    RoundRect(cr, rim + 6, rim + 6, w - 2 * rim - 12, h - 2 * rim - 12, 10);
    cairo_set_source_rgba(cr, 0.86, 0.7, 0.36, 0.45);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

// A story scene: sky, far hills and what the place shows (stalls of a market, a river with its
// bridge), so a background reads as somewhere.
void StoryScene(cairo_t* cr, const std::string& name, double w, double h) {
    const bool dusk = Has(Lower(name), "03") || Has(Lower(name), "back");
    Sky(cr, w, h, dusk ? Rgb{0.3, 0.25, 0.5} : Rgb{0.5, 0.72, 0.95}, dusk ? Rgb{0.95, 0.6, 0.45} : Rgb{0.92, 0.9, 0.8});
    cairo_arc(cr, w * 0.82, h * 0.3, 34, 0, 2 * M_PI);  // the sun, low at dusk
    cairo_set_source_rgb(cr, 1.0, dusk ? 0.62 : 0.9, dusk ? 0.35 : 0.5);
    cairo_fill(cr);
    cairo_arc(cr, 150, h * 0.62 + 90, 200, M_PI, 2 * M_PI);
    cairo_arc(cr, 480, h * 0.66 + 100, 220, M_PI, 2 * M_PI);
    cairo_set_source_rgb(cr, dusk ? 0.32 : 0.45, dusk ? 0.36 : 0.62, dusk ? 0.4 : 0.45);
    cairo_fill(cr);
    cairo_rectangle(cr, 0, h * 0.62, w, h * 0.38);
    cairo_set_source_rgb(cr, dusk ? 0.35 : 0.62, dusk ? 0.42 : 0.56, dusk ? 0.3 : 0.42);
    cairo_fill(cr);
    if (Has(Lower(name), "02")) {
        // the market's stalls: awnings striped in two colours over their counters
        for (int i = 0; i < 4; ++i) {
            const double x = 30 + i * 155, y = h * 0.48;
            const Rgb a = Hue(i * 80 + 10, 0.6, 0.85);
            RoundRect(cr, x + 10, y + 40, 110, 70, 4);
            Fill(cr, Rgb{0.55, 0.38, 0.24});
            for (int s = 0; s < 5; ++s) {
                cairo_rectangle(cr, x + s * 26, y, 26, 40);
                cairo_set_source_rgb(cr, s % 2 ? 0.97 : a.r, s % 2 ? 0.95 : a.g, s % 2 ? 0.9 : a.b);
                cairo_fill(cr);
            }
            RoundRect(cr, x + 20, y + 50, 30, 20, 4);
            Fill(cr, Hue(i * 50 + 30, 0.7, 0.8));
        }
    } else if (dusk) {
        // the river and its stone bridge
        cairo_rectangle(cr, 0, h * 0.74, w, h * 0.14);
        cairo_set_source_rgb(cr, 0.3, 0.45, 0.7);
        cairo_fill(cr);
        cairo_move_to(cr, 120, h * 0.74);
        cairo_curve_to(cr, 220, h * 0.5, 420, h * 0.5, 520, h * 0.74);
        cairo_line_to(cr, 490, h * 0.74);
        cairo_curve_to(cr, 400, h * 0.58, 240, h * 0.58, 150, h * 0.74);
        cairo_close_path(cr);
        Fill(cr, Rgb{0.62, 0.58, 0.55});
    }
}

// A character story's small banner: the unit's colour fading across the row, a figure at its
// right end, no text (the row writes its own lines over it).
void StoryBanner(cairo_t* cr, const std::string& name, double w, double h) {
    const uint32_t k = Hash(name);
    const Rgb c = Hue(k % 360, 0.5, 0.55);
    cairo_pattern_t* fade = cairo_pattern_create_linear(0, 0, w, 0);
    cairo_pattern_add_color_stop_rgb(fade, 0, 0.12, 0.13, 0.2);
    cairo_pattern_add_color_stop_rgb(fade, 1, c.r, c.g, c.b);
    RoundRect(cr, 2, 2, w - 4, h - 4, 10);
    cairo_set_source(cr, fade);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(fade);
    cairo_set_source_rgb(cr, 0.86, 0.7, 0.36);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    cairo_save(cr);
    cairo_translate(cr, w - 70, 6);
    cairo_scale(cr, (h - 8) / 500.0, (h - 8) / 500.0);
    StoryFigure(cr, name, 200);
    cairo_restore(cr);
}

// Draws a story name into a surface of its own size; false when the name is none of them.
bool DrawStory(const std::string& name, const std::filesystem::path& file) {
    const std::string n = Lower(name);
    int w = 0, h = 0;
    if (n.starts_with("story_actor_")) w = 280, h = 520;
    else if (n == "story_dialogue_bg") w = 1280, h = 190;
    else if (n == "story_dialogue_bg_narration") w = 1280, h = 160;
    else if (n == "story_nameplate") w = 260, h = 48;
    // (the first scene and its black form keep the landscape of the maps)
    else if (n.starts_with("story_bg_") && !n.starts_with("story_bg_01")) w = 640, h = 360;
    else if (n.starts_with("img_charstory_") && n.ends_with("_s")) w = 300, h = 80;
    else return false;
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(s);
    if (n.starts_with("story_actor_")) {
        StoryFigure(cr, name.substr(12), w);
    } else if (n == "story_dialogue_bg") {
        StoryPanel(cr, w, h, Rgb{0.08, 0.09, 0.16}, 0.9, 4);
    } else if (n == "story_dialogue_bg_narration") {
        StoryPanel(cr, w, h, Rgb{0.04, 0.04, 0.08}, 0.75, 2);
    } else if (n == "story_nameplate") {
        StoryPanel(cr, w, h, Rgb{0.35, 0.12, 0.14}, 1.0, 3);
    } else if (n.starts_with("story_bg_")) {
        StoryScene(cr, name, w, h);
    } else {
        StoryBanner(cr, name, w, h);
    }
    cairo_destroy(cr);
    const bool ok = cairo_surface_write_to_png(s, file.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(s);
    return ok;
}

// Draws a bar's back at a bar's shape (wide and low, so it stretches to its sprite without
// smearing); false when the name is none of them.
bool DrawBar(const std::string& name, const std::filesystem::path& file) {
    if (Lower(name) != "hp_gage") return false;
    const int w = 160, h = 20;
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(s);
    // a dark rim, a darker groove inside it and a faint shine along the top
    RoundRect(cr, 0.5, 0.5, w - 1, h - 1, 6);
    cairo_set_source_rgba(cr, 0.05, 0.05, 0.07, 0.95);
    cairo_fill(cr);
    RoundRect(cr, 2.5, 2.5, w - 5, h - 5, 4);
    cairo_set_source_rgba(cr, 0.2, 0.08, 0.08, 0.95);
    cairo_fill(cr);
    RoundRect(cr, 4, 3.5, w - 8, 3, 1.5);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.12);
    cairo_fill(cr);
    cairo_destroy(cr);
    const bool ok = cairo_surface_write_to_png(s, file.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(s);
    return ok;
}

// ---- the tutorial's own art: its pointer, balloon, dim, dialogue boxes, windows and marks -------

// A pointing hand: a white glove, its finger up and to the left, the tip at the picture's top left
// quarter (where the pointer's target is).
void TutorialHand(cairo_t* cr) {
    const Rgb glove{0.98, 0.96, 0.92};
    RoundRect(cr, 22, 8, 26, 70, 13);  // the finger
    Fill(cr, glove);
    RoundRect(cr, 30, 52, 82, 66, 24);  // the hand
    Fill(cr, glove);
    for (int i = 0; i < 3; ++i) {  // the folded fingers' lines
        cairo_move_to(cr, 58 + 16 * i, 58);
        cairo_line_to(cr, 58 + 16 * i, 82);
    }
    cairo_set_source_rgba(cr, 0, 0, 0, 0.4);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    RoundRect(cr, 36, 110, 70, 14, 6);  // the cuff
    Fill(cr, Rgb{0.86, 0.7, 0.36});
}

// A guide's small figure: a knight (a helmet's plume, a sword) or a slime, standing at x, y.
void GuideFigure(cairo_t* cr, double x, double y, bool knight, Rgb c) {
    if (!knight) {
        cairo_move_to(cr, x - 30, y);
        cairo_curve_to(cr, x - 30, y - 50, x + 30, y - 50, x + 30, y);
        cairo_close_path(cr);
        Fill(cr, c);
        cairo_arc(cr, x - 9, y - 18, 4, 0, 2 * M_PI);
        cairo_arc(cr, x + 9, y - 18, 4, 0, 2 * M_PI);
        cairo_set_source_rgb(cr, 0.1, 0.1, 0.15);
        cairo_fill(cr);
        return;
    }
    RoundRect(cr, x - 16, y - 56, 32, 56, 8);  // the body
    Fill(cr, c);
    cairo_arc(cr, x, y - 70, 16, 0, 2 * M_PI);  // the helmet
    Fill(cr, Rgb{0.8, 0.82, 0.88});
    cairo_move_to(cr, x, y - 86);  // the plume
    cairo_curve_to(cr, x + 10, y - 100, x + 24, y - 96, x + 26, y - 86);
    cairo_set_source_rgb(cr, 0.85, 0.2, 0.25);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    cairo_move_to(cr, x + 18, y - 30);  // the sword
    cairo_line_to(cr, x + 48, y - 70);
    cairo_set_source_rgb(cr, 0.92, 0.94, 1.0);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
}

// A spell card seen from the front, turned by angle about its foot.
void GuideCard(cairo_t* cr, double x, double y, double angle, Rgb c, const std::string& glyph) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    RoundRect(cr, -40, -120, 80, 120, 8);
    Fill(cr, c);
    Polygon(cr, 0, -66, 26, 4, -M_PI / 2);
    Fill(cr, Rgb{0.98, 0.96, 0.9});
    Text(cr, glyph, 0, -66, 20, c);
    cairo_restore(cr);
}

// A guide page's picture: the place the page explains, drawn as a small scene.
void GuidePage(cairo_t* cr, const std::string& n, double w, double h) {
    const Rgb gold{1.0, 0.82, 0.3}, knight{0.3, 0.5, 0.9}, slime{0.45, 0.8, 0.4};
    RoundRect(cr, 2, 2, w - 4, h - 4, 12);
    cairo_clip(cr);
    Sky(cr, w, h, Rgb{0.45, 0.65, 0.9}, Rgb{0.85, 0.88, 0.8});
    cairo_rectangle(cr, 0, h * 0.68, w, h * 0.32);
    cairo_set_source_rgb(cr, 0.4, 0.6, 0.35);
    cairo_fill(cr);
    const double ground = h * 0.8;
    if (n.ends_with("bmode_guide_03")) {
        // The tower: floor upon floor, a flag at its top, a knight at its foot.
        for (int f = 0; f < 5; ++f) {
            RoundRect(cr, w / 2 - 70 + f * 6, ground - 50 * (f + 1), 140 - f * 12, 48, 4);
            Fill(cr, Rgb{0.62 - 0.04 * f, 0.58 - 0.04 * f, 0.66});
            cairo_rectangle(cr, w / 2 - 10, ground - 50 * (f + 1) + 14, 20, 22);
            cairo_set_source_rgb(cr, 0.2, 0.2, 0.3);
            cairo_fill(cr);
        }
        cairo_move_to(cr, w / 2, ground - 250);
        cairo_line_to(cr, w / 2, ground - 300);
        cairo_set_source_rgb(cr, 0.3, 0.25, 0.2);
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
        Polygon(cr, w / 2 + 18, ground - 290, 16, 3, 0);
        Fill(cr, Rgb{0.85, 0.2, 0.25});
        GuideFigure(cr, w / 2 - 160, ground, true, knight);
        return;
    }
    if (n.ends_with("spell_guide_01")) {
        // The leader's symbol and the spells that follow it.
        cairo_arc(cr, w / 2, h * 0.42, 70, 0, 2 * M_PI);
        Fill(cr, Rgb{0.25, 0.2, 0.45});
        Polygon(cr, w / 2, h * 0.44, 50, 3, -M_PI / 2);
        Fill(cr, gold);
        GuideFigure(cr, w / 2 - 200, ground, true, knight);
        for (int i = 0; i < 2; ++i) GuideCard(cr, w / 2 + 170 + 90 * i, ground, 0.1 * (i * 2 - 1), Hue(260 + 30 * i, 0.5, 0.75), "S");
        return;
    }
    // The battle: knights on the left, slimes on the right; its second page the card hand over it.
    for (int i = 0; i < 2; ++i) GuideFigure(cr, w * 0.22 + 80 * i, ground - 10 * i, true, knight);
    for (int i = 0; i < 2; ++i) GuideFigure(cr, w * 0.66 + 90 * i, ground - 6 * i, false, slime);
    for (int i = 0; i < 3; ++i) {  // the clash between them
        cairo_move_to(cr, w * 0.46, h * 0.5 + 16 * i);
        cairo_line_to(cr, w * 0.56, h * 0.5 + 16 * i);
    }
    cairo_set_source_rgba(cr, 1, 1, 1, 0.8);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    if (n.ends_with("bmode_guide_02") || n.ends_with("spell_guide_02"))
        for (int i = 0; i < 4; ++i)
            GuideCard(cr, w / 2 - 120 + 80 * i, h + 20, -0.25 + 0.17 * i, Hue(200 + 45 * i, 0.55, 0.8), std::string(1, "AHSD"[i]));
}

// Draws a tutorial name (or the title's land, or the popups' dim) into a surface of its own size;
// false when the name is none of them.
bool DrawTutorial(const std::string& name, const std::filesystem::path& file) {
    const std::string n = Lower(name);
    if (!n.starts_with("tutorial_") && !n.starts_with("title_") && n != "blank" && n != "tuto_formation") return false;
    int w = 0, h = 0;
    if (n == "tuto_formation") {
        // The tutorial's formation page: a board of three rows by three, knights set on it.
        w = 360, h = 300;
        cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
        cairo_t* cr = cairo_create(s);
        RoundRect(cr, 2, 2, w - 4, h - 4, 14);
        Fill(cr, Rgb{0.3, 0.45, 0.28});
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c) {
                RoundRect(cr, 40 + c * 96, 30 + r * 84, 88, 76, 8);
                Fill(cr, (r + c) % 2 ? Rgb{0.5, 0.52, 0.6} : Rgb{0.42, 0.44, 0.52});
            }
        GuideFigure(cr, 84, 250, true, Rgb{0.3, 0.5, 0.9});
        GuideFigure(cr, 180, 166, true, Rgb{0.85, 0.4, 0.35});
        GuideFigure(cr, 276, 250, true, Rgb{0.35, 0.7, 0.45});
        cairo_destroy(cr);
        const bool ok = cairo_surface_write_to_png(s, file.c_str()) == CAIRO_STATUS_SUCCESS;
        cairo_surface_destroy(s);
        return ok;
    }
    if (n == "tutorial_dim" || n == "blank") w = 64, h = 64;
    else if (n == "tutorial_hand") w = 128, h = 128;
    else if (n == "tutorial_balloon") w = 320, h = 100;
    else if (n == "tutorial_dot_on" || n == "tutorial_dot_off") w = 32, h = 32;
    else if (n == "tutorial_stage_on" || n == "tutorial_stage_now") w = 72, h = 72;
    else if (n == "tutorial_progress") w = 256, h = 16;
    else if (n.starts_with("tutorial_bmode_guide_0")) w = 800, h = 380;
    else if (n.starts_with("tutorial_spell_guide_0")) w = 700, h = 360;
    else if (n == "tutorial_dialogue_bg" || n == "title_bg") w = 640, h = 360;
    else if (n.starts_with("title_logo")) w = 600, h = 250;
    else if (n == "title_server") w = 360, h = 70;
    else if (n.ends_with("_bg") || Has(n, "dialogue") || Has(n, "box")) w = 640, h = 360;
    else return false;
    // A window is drawn at the size its screen shows it, so its rim stays even.
    if (n == "tutorial_notice_bg") w = 700, h = 90;
    else if (n == "tutorial_start_bg") w = 800, h = 200;
    else if (n == "tutorial_lobby_progress_bg") w = 760, h = 120;
    else if (n == "tutorial_dialogue") w = 1200, h = 180;
    else if (n == "tutorial_dialogue_box") w = 800, h = 220;
    else if (n == "tutorial_banner_bg") w = 900, h = 300;
    else if (n == "tutorial_bmode_guide_bg" || n == "tutorial_spell_guide_bg") w = 1000, h = 620;
    else if (n == "tutorial_book_bg" || n == "tutorial_info_bg") w = 900, h = 600;
    else if (n == "tutorial_simple_bg") w = 700, h = 300;
    else if (n == "tutorial_skip_bg") w = 600, h = 300;
    else if (n == "tutorial_skip_notice_bg") w = 760, h = 480;
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(s);
    const Rgb gold{1.0, 0.82, 0.3};
    if (n == "tutorial_dim" || n == "blank") {
        // A dim: the screen it dims still shows under it. "blank" is the backdrop a popup lays
        // over the screen below it, which it puts behind (just over half dark: a cover); the
        // tutorial's dim lets the player read the screen its guide talks about.
        cairo_set_source_rgba(cr, 0, 0, 0.02, n == "blank" ? 0.56 : 0.49);
        cairo_paint(cr);
    } else if (n == "tutorial_hand") {
        TutorialHand(cr);
    } else if (n == "tutorial_balloon") {
        // A speech balloon, its tail towards the hand below it.
        RoundRect(cr, 3, 3, w - 6, h - 22, 18);
        cairo_move_to(cr, 40, h - 20);
        cairo_line_to(cr, 52, h - 2);
        cairo_line_to(cr, 72, h - 20);
        cairo_close_path(cr);
        Fill(cr, Rgb{0.16, 0.18, 0.3});
    } else if (n == "tutorial_dot_on" || n == "tutorial_dot_off") {
        const bool on = n == "tutorial_dot_on";
        cairo_arc(cr, 16, 16, on ? 13 : 11, 0, 2 * M_PI);
        Fill(cr, on ? gold : Rgb{0.45, 0.47, 0.55});
    } else if (n == "tutorial_stage_on") {
        // A passed step: a gold disc with a tick.
        cairo_arc(cr, 36, 36, 32, 0, 2 * M_PI);
        Fill(cr, gold);
        cairo_move_to(cr, 20, 37);
        cairo_line_to(cr, 32, 49);
        cairo_line_to(cr, 53, 24);
        cairo_set_source_rgb(cr, 0.3, 0.2, 0.05);
        cairo_set_line_width(cr, 7);
        cairo_stroke(cr);
    } else if (n == "tutorial_stage_now") {
        // The step the player is on: a glowing star.
        cairo_arc(cr, 36, 36, 34, 0, 2 * M_PI);
        cairo_set_source_rgba(cr, 1.0, 0.9, 0.5, 0.45);
        cairo_fill(cr);
        Polygon(cr, 36, 37, 30, 5, -M_PI / 2, 13);
        Fill(cr, Rgb{1.0, 0.9, 0.45});
    } else if (n == "tutorial_progress") {
        cairo_pattern_t* bar = cairo_pattern_create_linear(0, 0, w, 0);
        cairo_pattern_add_color_stop_rgb(bar, 0, 0.85, 0.55, 0.15);
        cairo_pattern_add_color_stop_rgb(bar, 1, 1.0, 0.88, 0.4);
        RoundRect(cr, 1, 1, w - 2, h - 2, 7);
        cairo_set_source(cr, bar);
        cairo_fill(cr);
        cairo_pattern_destroy(bar);
    } else if (n.starts_with("tutorial_bmode_guide_0") || n.starts_with("tutorial_spell_guide_0")) {
        GuidePage(cr, n, w, h);
    } else if (n.starts_with("title_logo")) {
        // The game's emblem: a shield with two crossed swords over a ribbon, stars either side.
        RoundRect(cr, 60, 150, 480, 64, 14);  // the ribbon
        Fill(cr, Rgb{0.6, 0.14, 0.2});
        for (int side = -1; side <= 1; side += 2) {
            cairo_move_to(cr, 300 + side * 250, 160);
            cairo_line_to(cr, 300 + side * 290, 182);
            cairo_line_to(cr, 300 + side * 250, 204);
            cairo_close_path(cr);
            Fill(cr, Rgb{0.5, 0.1, 0.16});
            Polygon(cr, 300 + side * 170, 90, 26, 5, -M_PI / 2, 11);
            Fill(cr, gold);
        }
        for (int side = -1; side <= 1; side += 2) {  // the swords behind the shield
            cairo_move_to(cr, 300 - side * 110, 200);
            cairo_line_to(cr, 300 + side * 90, 24);
            cairo_set_source_rgb(cr, 0.88, 0.9, 0.96);
            cairo_set_line_width(cr, 12);
            cairo_stroke(cr);
        }
        cairo_move_to(cr, 230, 40);  // the shield
        cairo_line_to(cr, 370, 40);
        cairo_curve_to(cr, 370, 140, 340, 180, 300, 206);
        cairo_curve_to(cr, 260, 180, 230, 140, 230, 40);
        cairo_close_path(cr);
        Fill(cr, Rgb{0.2, 0.3, 0.62});
        Polygon(cr, 300, 106, 40, 5, -M_PI / 2, 17);
        Fill(cr, gold);
    } else if (n == "title_server") {
        // The plate of the chosen world's name.
        StoryPanel(cr, w, h, Rgb{0.3, 0.22, 0.1}, 1.0, 3);
    } else if (n == "title_bg") {
        // The title's land under the logo: dawn over hills and a castle on the far one.
        Sky(cr, w, h, Rgb{0.3, 0.34, 0.62}, Rgb{0.98, 0.72, 0.52});
        cairo_arc(cr, 470, 150, 40, 0, 2 * M_PI);
        cairo_set_source_rgb(cr, 1.0, 0.86, 0.55);
        cairo_fill(cr);
        cairo_rectangle(cr, 0, 250, w, h - 250);  // the far ridge
        cairo_set_source_rgb(cr, 0.36, 0.36, 0.5);
        cairo_fill(cr);
        for (int i = 0; i < 3; ++i) {  // the castle's towers on it
            const double x = 230 + i * 34, tall = i == 1 ? 92 : 64;
            cairo_rectangle(cr, x, 251 - tall, 26, tall);
            cairo_move_to(cr, x - 4, 251 - tall);
            cairo_line_to(cr, x + 13, 227 - tall);
            cairo_line_to(cr, x + 30, 251 - tall);
            cairo_close_path(cr);
        }
        cairo_set_source_rgb(cr, 0.26, 0.22, 0.36);
        cairo_fill(cr);
        cairo_arc(cr, 120, h + 170, 240, M_PI, 2 * M_PI);  // the near hills
        cairo_set_source_rgb(cr, 0.3, 0.42, 0.4);
        cairo_fill(cr);
        cairo_arc(cr, 540, h + 190, 250, M_PI, 2 * M_PI);
        cairo_set_source_rgb(cr, 0.24, 0.35, 0.34);
        cairo_fill(cr);
    } else if (n == "tutorial_dialogue_bg") {
        // Behind the guide's conversation: a dark room lit from above.
        Sky(cr, w, h, Rgb{0.16, 0.2, 0.34}, Rgb{0.04, 0.05, 0.1});
        cairo_pattern_t* light = cairo_pattern_create_radial(w / 2.0, 0, 10, w / 2.0, 0, h);
        cairo_pattern_add_color_stop_rgba(light, 0, 1.0, 0.9, 0.7, 0.35);
        cairo_pattern_add_color_stop_rgba(light, 1, 1.0, 0.9, 0.7, 0.0);
        cairo_rectangle(cr, 0, 0, w, h);
        cairo_set_source(cr, light);
        cairo_fill(cr);
        cairo_pattern_destroy(light);
    } else {
        // The windows: a framed panel, its face by its use (the book a parchment, the guide's
        // line box a light parchment under its dark brown text, the skip question a deep red,
        // the guides a night blue).
        Rgb face{0.1, 0.12, 0.22};
        if (Has(n, "book")) face = Rgb{0.42, 0.32, 0.2};
        else if (n == "tutorial_dialogue") face = Rgb{0.96, 0.92, 0.83};
        else if (Has(n, "skip")) face = Rgb{0.3, 0.1, 0.13};
        else if (Has(n, "guide")) face = Rgb{0.08, 0.16, 0.28};
        else if (Has(n, "start") || Has(n, "banner")) face = Rgb{0.16, 0.12, 0.3};
        else if (Has(n, "progress")) face = Rgb{0.12, 0.2, 0.18};
        StoryPanel(cr, w, h, face, 1.0, h < 120 ? 3 : 5);
    }
    cairo_destroy(cr);
    const bool ok = cairo_surface_write_to_png(s, file.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(s);
    return ok;
}

// ---- the guild war's art: its battlefield, the lobby's knight, result stamps and the camps' marks

// A sword from its hilt at (x0, y0) to its tip at (x1, y1).
void Sword(cairo_t* cr, double x0, double y0, double x1, double y1, double width) {
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    cairo_set_source_rgb(cr, 0.9, 0.92, 0.98);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
    const double dx = x1 - x0, dy = y1 - y0, len = std::hypot(dx, dy);
    const double gx = x0 + dx * 0.22, gy = y0 + dy * 0.22, px = -dy / len * width * 2.2, py = dx / len * width * 2.2;
    cairo_move_to(cr, gx - px, gy - py);  // the guard
    cairo_line_to(cr, gx + px, gy + py);
    cairo_set_source_rgb(cr, 0.85, 0.68, 0.25);
    cairo_set_line_width(cr, width * 0.9);
    cairo_stroke(cr);
}

// Draws a guild war name into a surface of its own size; false when the name is none of them.
bool DrawGuildWar(const std::string& name, const std::filesystem::path& file) {
    const std::string n = Lower(name);
    static const std::vector<std::string> names = {
        "guildwar_field_bg", "guildwar_character", "go_win", "go_lose", "go_draw", "go_nogame", "tower_destroyed",
        "line_blue", "line_red", "icon_combat", "icon_attack", "icon_defence", "icon_join", "icon_absent",
        "icon_fin", "icon_focus", "icon_select", "icon_up", "icon_edit", "icon_dim", "img_hand"};
    if (std::find(names.begin(), names.end(), n) == names.end()) return false;
    int w = 128, h = 128;
    if (n == "guildwar_field_bg") w = 640, h = 360;
    else if (n == "guildwar_character") w = 160, h = 200;
    else if (n.starts_with("go_")) w = 240, h = 100;
    else if (n.starts_with("line_")) w = 64, h = 8;
    else if (n == "icon_absent") w = 120, h = 48;
    else if (n == "icon_fin") w = 240, h = 80;
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(s);
    const Rgb gold{1.0, 0.82, 0.3}, light{0.98, 0.96, 0.9}, blue{0.3, 0.5, 0.9}, red{0.85, 0.25, 0.25};
    if (n == "guildwar_field_bg") {
        // The field between the two guilds' camps: their ground in their colours, a river between.
        Sky(cr, w, h, Rgb{0.36, 0.5, 0.3}, Rgb{0.28, 0.42, 0.24});
        cairo_rectangle(cr, 0, 0, 120, h);
        cairo_set_source_rgba(cr, blue.r, blue.g, blue.b, 0.35);
        cairo_fill(cr);
        cairo_rectangle(cr, w - 120, 0, 120, h);
        cairo_set_source_rgba(cr, red.r, red.g, red.b, 0.35);
        cairo_fill(cr);
        cairo_move_to(cr, w / 2.0 - 30, 0);
        cairo_curve_to(cr, w / 2.0 + 40, h * 0.3, w / 2.0 - 50, h * 0.7, w / 2.0 + 20, h);
        cairo_set_source_rgb(cr, 0.3, 0.48, 0.72);
        cairo_set_line_width(cr, 26);
        cairo_stroke(cr);
        for (int i = 0; i < 14; ++i) {  // tufts and stones
            cairo_arc(cr, 150 + (i * 97) % 340, 20 + (i * 53) % 320, 6 + i % 3 * 2, 0, 2 * M_PI);
            cairo_set_source_rgba(cr, 0.2, 0.3, 0.16, 0.6);
            cairo_fill(cr);
        }
    } else if (n == "guildwar_character") {
        // The guild's knight under its banner.
        StoryPanel(cr, w, h, Rgb{0.16, 0.2, 0.36}, 1.0, 3);
        cairo_save(cr);
        cairo_translate(cr, w / 2.0 - 24, 0);
        cairo_scale(cr, 1.5, 1.5);
        GuideFigure(cr, 16, 124, true, blue);
        cairo_restore(cr);
    } else if (n.starts_with("go_")) {
        // A match's result stamp.
        const bool win = n == "go_win", lose = n == "go_lose";
        const Rgb c = win ? gold : lose ? Rgb{0.5, 0.52, 0.6} : Rgb{0.45, 0.65, 0.85};
        RoundRect(cr, 4, 4, w - 8, h - 8, 18);
        Fill(cr, c, 0.55);
        RoundRect(cr, 12, 12, w - 24, h - 24, 12);
        cairo_set_source_rgb(cr, c.r, c.g, c.b);
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
        Text(cr, win ? "WIN" : lose ? "LOSE" : n == "go_draw" ? "DRAW" : "NO MATCH", w / 2.0, h / 2.0, n == "go_nogame" ? 34 : 46, light);
    } else if (n == "tower_destroyed") {
        // A camp's tower fallen: broken walls and rubble.
        cairo_move_to(cr, 30, 110);
        cairo_line_to(cr, 34, 50);
        cairo_line_to(cr, 50, 62);
        cairo_line_to(cr, 58, 40);
        cairo_line_to(cr, 70, 58);
        cairo_line_to(cr, 92, 46);
        cairo_line_to(cr, 98, 110);
        cairo_close_path(cr);
        Fill(cr, Rgb{0.45, 0.42, 0.44});
        for (int i = 0; i < 5; ++i) {
            RoundRect(cr, 14 + i * 20, 104 - (i % 2) * 6, 18, 14, 3);
            Fill(cr, Rgb{0.55, 0.5, 0.48});
        }
    } else if (n.starts_with("line_")) {
        RoundRect(cr, 1, 1, w - 2, h - 2, 3);
        cairo_set_source_rgb(cr, n == "line_blue" ? blue.r : red.r, n == "line_blue" ? blue.g : red.g, n == "line_blue" ? blue.b : red.b);
        cairo_fill(cr);
    } else if (n == "icon_combat") {
        Sword(cr, 24, 104, 104, 24, 10);  // two swords crossed: a fight under way
        Sword(cr, 104, 104, 24, 24, 10);
    } else if (n == "icon_attack") {
        cairo_arc(cr, 64, 64, 58, 0, 2 * M_PI);
        Fill(cr, red);
        Sword(cr, 34, 94, 98, 30, 10);
    } else if (n == "icon_defence") {
        cairo_move_to(cr, 22, 18);
        cairo_line_to(cr, 106, 18);
        cairo_curve_to(cr, 106, 80, 86, 104, 64, 120);
        cairo_curve_to(cr, 42, 104, 22, 80, 22, 18);
        cairo_close_path(cr);
        Fill(cr, blue);
        Polygon(cr, 64, 60, 24, 5, -M_PI / 2, 10);
        Fill(cr, gold);
    } else if (n == "icon_join") {
        cairo_arc(cr, 64, 64, 56, 0, 2 * M_PI);
        Fill(cr, Rgb{0.3, 0.7, 0.4});
        cairo_move_to(cr, 36, 66);
        cairo_line_to(cr, 56, 86);
        cairo_line_to(cr, 94, 42);
        cairo_set_source_rgb(cr, light.r, light.g, light.b);
        cairo_set_line_width(cr, 12);
        cairo_stroke(cr);
    } else if (n == "icon_absent" || n == "icon_fin") {
        // A tag: grey for a member who did not take part, gold for a raid that has ended.
        const bool fin = n == "icon_fin";
        RoundRect(cr, 3, 3, w - 6, h - 6, h / 4.0);
        Fill(cr, fin ? gold : Rgb{0.5, 0.5, 0.56});
        Text(cr, fin ? "FINISHED" : "ABSENT", w / 2.0, h / 2.0, h * 0.42, fin ? Rgb{0.3, 0.2, 0.05} : light);
    } else if (n == "icon_focus") {
        // A target's sight: rings and cross hairs, open in the middle.
        cairo_arc(cr, 64, 64, 48, 0, 2 * M_PI);
        cairo_new_sub_path(cr);
        cairo_arc(cr, 64, 64, 24, 0, 2 * M_PI);
        for (int i = 0; i < 4; ++i) {
            const double a = i * M_PI / 2;
            cairo_move_to(cr, 64 + 30 * std::cos(a), 64 + 30 * std::sin(a));
            cairo_line_to(cr, 64 + 62 * std::cos(a), 64 + 62 * std::sin(a));
        }
        cairo_set_source_rgb(cr, red.r, red.g, red.b);
        cairo_set_line_width(cr, 8);
        cairo_stroke(cr);
    } else if (n == "icon_select") {
        // The ring around the chosen card: open in the middle, so the card shows.
        RoundRect(cr, 4, 4, 120, 120, 16);
        RoundRect(cr, 14, 14, 100, 100, 10);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        cairo_set_source_rgb(cr, 1.0, 0.92, 0.5);
        cairo_fill(cr);
    } else if (n == "icon_up") {
        Polygon(cr, 64, 70, 54, 3, -M_PI / 2);
        Fill(cr, Rgb{0.35, 0.8, 0.4});
    } else if (n == "icon_edit") {
        // A pencil.
        cairo_save(cr);
        cairo_translate(cr, 64, 64);
        cairo_rotate(cr, -M_PI / 4);
        RoundRect(cr, -50, -14, 80, 28, 4);
        Fill(cr, gold);
        cairo_move_to(cr, 30, -14);
        cairo_line_to(cr, 56, 0);
        cairo_line_to(cr, 30, 14);
        cairo_close_path(cr);
        Fill(cr, Rgb{0.95, 0.85, 0.7});
        cairo_restore(cr);
    } else if (n == "icon_dim") {
        // The dim over a slot that cannot be chosen: the slot shows through.
        cairo_set_source_rgba(cr, 0, 0, 0.02, 0.49);
        cairo_paint(cr);
    } else if (n == "img_hand") {
        TutorialHand(cr);
    }
    cairo_destroy(cr);
    const bool ok = cairo_surface_write_to_png(s, file.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(s);
    return ok;
}

// A reward chest ("Icon_MissionBox", "..._Open"): a wooden box with gold bands; the open one
// with its lid up and its light rising; the pass's bonus box ("Icon_PassBox") the same chest. A
// gauge's track ("gauge_bg"): the dark groove its fill runs in; a pass's reached level ("Icon_Progress").
bool DrawChest(const std::string& name, const std::filesystem::path& file) {
    const std::string n = Lower(name);
    if (n == "gauge_bg") {
        cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 256, 16);
        cairo_t* cr = cairo_create(s);
        RoundRect(cr, 1, 1, 254, 14, 7);
        cairo_set_source_rgb(cr, 0.08, 0.09, 0.14);
        cairo_fill_preserve(cr);
        cairo_set_source_rgb(cr, 0.45, 0.48, 0.6);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
        cairo_destroy(cr);
        const bool ok = cairo_surface_write_to_png(s, file.c_str()) == CAIRO_STATUS_SUCCESS;
        cairo_surface_destroy(s);
        return ok;
    }
    if (n == "icon_progress") {
        // The mark of the level a pass has reached: a gold chevron pointing on.
        cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 64, 64);
        cairo_t* cr = cairo_create(s);
        cairo_move_to(cr, 14, 8);
        cairo_line_to(cr, 54, 32);
        cairo_line_to(cr, 14, 56);
        cairo_line_to(cr, 24, 32);
        cairo_close_path(cr);
        Fill(cr, Rgb{1.0, 0.82, 0.3});
        cairo_destroy(cr);
        const bool ok = cairo_surface_write_to_png(s, file.c_str()) == CAIRO_STATUS_SUCCESS;
        cairo_surface_destroy(s);
        return ok;
    }
    // The pass's bonus box is a chest as the missions' are.
    if (n != "icon_missionbox" && n != "icon_missionbox_open" && n != "icon_passbox") return false;
    const bool open = n.ends_with("_open");
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 128, 128);
    cairo_t* cr = cairo_create(s);
    const Rgb wood{0.62, 0.38, 0.2}, gold{1.0, 0.82, 0.3};
    if (open) {
        cairo_pattern_t* light = cairo_pattern_create_radial(64, 56, 4, 64, 56, 56);
        cairo_pattern_add_color_stop_rgba(light, 0, 1.0, 0.95, 0.6, 0.9);
        cairo_pattern_add_color_stop_rgba(light, 1, 1.0, 0.95, 0.6, 0.0);
        cairo_arc(cr, 64, 56, 56, 0, 2 * M_PI);
        cairo_set_source(cr, light);
        cairo_fill(cr);
        cairo_pattern_destroy(light);
        RoundRect(cr, 18, 14, 92, 30, 8);  // the lid, raised
        Fill(cr, wood, 0.85);
    } else {
        RoundRect(cr, 14, 34, 100, 36, 14);  // the lid
        Fill(cr, wood, 0.9);
    }
    RoundRect(cr, 14, 64, 100, 50, 6);  // the box
    Fill(cr, wood);
    for (double x : {30.0, 90.0}) {  // the bands
        cairo_rectangle(cr, x, open ? 64 : 34, 8, open ? 50 : 80);
        Fill(cr, gold);
    }
    RoundRect(cr, 56, open ? 62 : 58, 16, 18, 4);  // the lock
    Fill(cr, gold);
    cairo_destroy(cr);
    const bool ok = cairo_surface_write_to_png(s, file.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(s);
    return ok;
}

// A rank medal ("Icon_Rank_01".."04"): gold, silver, bronze, then plain steel for every later
// rank. Its centre stays dark, since the rows write the white rank number over it.
bool DrawRankMedal(const std::string& name, const std::filesystem::path& file) {
    const std::string n = Lower(name);
    if (n.size() != 12 || !n.starts_with("icon_rank_0") || n[11] < '1' || n[11] > '4') return false;
    static const Rgb rims[] = {{1.0, 0.8, 0.25}, {0.8, 0.82, 0.86}, {0.8, 0.5, 0.28}, {0.45, 0.55, 0.68}};
    const Rgb rim = rims[n[11] - '1'];
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 128, 128);
    cairo_t* cr = cairo_create(s);
    Polygon(cr, 64, 64, 62, 12, -M_PI / 2, 54);  // the notched edge
    Fill(cr, rim, 0.8);
    cairo_arc(cr, 64, 64, 52, 0, 2 * M_PI);
    Fill(cr, rim);
    cairo_arc(cr, 64, 64, 38, 0, 2 * M_PI);
    cairo_set_source_rgb(cr, 0.12, 0.1, 0.14);
    cairo_fill(cr);
    cairo_destroy(cr);
    const bool ok = cairo_surface_write_to_png(s, file.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(s);
    return ok;
}

// A rarity badge ("Icon_Rarity_Hero"): a wide plate in the rarity's colour with its word, as the
// unit detail and summary show it beside the job. An empty ring there reads as a missing picture.
bool DrawRarityBadge(const std::string& name, const std::filesystem::path& file) {
    const std::string n = Lower(name);
    if (!n.starts_with("icon_rarity_")) return false;
    const std::string word = name.substr(12);
    static const std::pair<const char*, Rgb> colours[] = {
        {"normal", {0.55, 0.58, 0.62}}, {"rare", {0.25, 0.5, 0.85}},    {"hero", {0.65, 0.3, 0.75}},
        {"legend", {0.85, 0.62, 0.15}}, {"monster", {0.75, 0.22, 0.2}}, {"event", {0.2, 0.6, 0.4}}};
    Rgb face{0.5, 0.5, 0.5};
    for (const auto& [key, c] : colours)
        if (n.substr(12) == key) face = c;
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 128, 64);
    cairo_t* cr = cairo_create(s);
    RoundRect(cr, 3, 3, 122, 58, 14);
    Fill(cr, face, 0.6);
    RoundRect(cr, 7, 7, 114, 50, 11);
    Fill(cr, face);
    Text(cr, word, 64, 32, word.size() > 6 ? 24 : 28, Rgb{1, 1, 1});
    cairo_destroy(cr);
    const bool ok = cairo_surface_write_to_png(s, file.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(s);
    return ok;
}

// The battle's action points: a lit crystal for a point to spend, a dark socket for one spent,
// the ring round a point in use, a locked socket and a point of the other colour kept for one
// use. Drawn as marks, not as lettered cards, so a row of them reads as a gauge.
// The spell summon's book: shut, a bound cover with a star; open, two pages spread with lines.
bool DrawSpellBook(const std::string& name, const std::filesystem::path& file) {
    const bool open = name == "spell_book_open";
    if (name != "spell_book" && !open) return false;
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 128, 128);
    cairo_t* cr = cairo_create(s);
    const Rgb cover{0.42, 0.24, 0.62}, gold{1.0, 0.82, 0.3}, page{0.97, 0.94, 0.86};
    if (open) {
        RoundRect(cr, 6, 26, 116, 80, 8);
        Fill(cr, cover);
        RoundRect(cr, 12, 30, 50, 70, 4);
        Fill(cr, page);
        RoundRect(cr, 66, 30, 50, 70, 4);
        Fill(cr, page);
        cairo_set_source_rgb(cr, 0.55, 0.5, 0.45);
        cairo_set_line_width(cr, 3);
        for (int i = 0; i < 4; ++i) {
            const double y = 44 + 14 * i;
            cairo_move_to(cr, 20, y);
            cairo_line_to(cr, 54, y);
            cairo_move_to(cr, 74, y);
            cairo_line_to(cr, 108, y);
        }
        cairo_stroke(cr);
    } else {
        RoundRect(cr, 22, 8, 84, 112, 8);
        Fill(cr, cover);
        RoundRect(cr, 22, 8, 14, 112, 6);
        Fill(cr, cover, 0.7);
        Polygon(cr, 70, 64, 24, 5, -M_PI / 2, 10);
        Fill(cr, gold);
    }
    cairo_destroy(cr);
    const bool ok = cairo_surface_write_to_png(s, file.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(s);
    return ok;
}

bool DrawActionPoint(const std::string& name, const std::filesystem::path& file) {
    const std::string n = Lower(name);
    const bool on = n == "icon_ap_on", off = n == "icon_ap_off", frame = n == "icon_ap_frame",
               lock = n == "icon_ap_lock", exclusive = n == "icon_ap_exclusive";
    if (!on && !off && !frame && !lock && !exclusive) return false;
    const int w = 128, h = 128;
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(s);
    if (frame) {
        cairo_arc(cr, 64, 64, 56, 0, 2 * M_PI);
        cairo_set_source_rgb(cr, 1.0, 0.85, 0.35);
        cairo_set_line_width(cr, 10);
        cairo_stroke(cr);
    } else if (off || lock) {
        cairo_arc(cr, 64, 64, 50, 0, 2 * M_PI);
        Fill(cr, Rgb{0.16, 0.18, 0.24});
        cairo_arc(cr, 64, 64, 50, 0, 2 * M_PI);
        cairo_set_source_rgb(cr, 0.45, 0.5, 0.6);
        cairo_set_line_width(cr, 6);
        cairo_stroke(cr);
        if (lock) {
            cairo_arc(cr, 64, 56, 16, M_PI, 2 * M_PI);
            cairo_set_source_rgb(cr, 0.8, 0.82, 0.86);
            cairo_set_line_width(cr, 8);
            cairo_stroke(cr);
            RoundRect(cr, 40, 56, 48, 36, 6);
            Fill(cr, Rgb{0.85, 0.68, 0.25});
        }
    } else {
        // A round crystal with a lit facet in its middle.
        const Rgb body = exclusive ? Rgb{0.7, 0.4, 0.95} : Rgb{0.3, 0.85, 0.95};
        const Rgb rim = exclusive ? Rgb{0.4, 0.15, 0.6} : Rgb{0.1, 0.45, 0.6};
        cairo_arc(cr, 64, 64, 52, 0, 2 * M_PI);
        Fill(cr, rim);
        cairo_arc(cr, 64, 64, 44, 0, 2 * M_PI);
        Fill(cr, body);
        Polygon(cr, 64, 64, 26, 4, -M_PI / 2);
        Fill(cr, Rgb{0.92, 0.98, 1.0});
        cairo_arc(cr, 48, 44, 9, 0, 2 * M_PI);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.6);
        cairo_fill(cr);
    }
    cairo_destroy(cr);
    const bool ok = cairo_surface_write_to_png(s, file.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(s);
    return ok;
}

// The battle's speed button: one play arrow for normal speed, two for fast (a fast-forward), so
// the button reads as the speed before its figure is read.
bool DrawSpeedMark(const std::string& name, const std::filesystem::path& file) {
    const std::string n = Lower(name);
    const bool fast = n == "icon_speed_fast";
    if (!fast && n != "icon_speed_normal") return false;
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 128, 128);
    cairo_t* cr = cairo_create(s);
    cairo_arc(cr, 64, 64, 58, 0, 2 * M_PI);
    Fill(cr, fast ? Rgb{0.95, 0.62, 0.2} : Rgb{0.35, 0.62, 0.9});
    const int arrows = fast ? 2 : 1;
    const double width = 34, left = 64 - width * arrows / 2.0;
    for (int i = 0; i < arrows; ++i) {
        const double x = left + width * i;
        cairo_move_to(cr, x, 34);
        cairo_line_to(cr, x + width + 4, 64);
        cairo_line_to(cr, x, 94);
        cairo_close_path(cr);
    }
    Fill(cr, Rgb{0.98, 0.96, 0.9});
    cairo_destroy(cr);
    const bool ok = cairo_surface_write_to_png(s, file.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(s);
    return ok;
}

bool Draw(const std::string& name, const std::filesystem::path& file) {
    g_drawing = name;
    if (DrawSpeedMark(name, file)) return true;
    if (DrawRankMedal(name, file)) return true;
    if (DrawRarityBadge(name, file)) return true;
    if (DrawChest(name, file)) return true;
    if (DrawGuildWar(name, file)) return true;
    if (DrawStory(name, file)) return true;
    if (DrawBar(name, file)) return true;
    if (DrawTutorial(name, file)) return true;
    if (DrawActionPoint(name, file)) return true;
    if (DrawSpellBook(name, file)) return true;
    Family family = FamilyOf(name);
    // A monster's icon ("Icon_9101_S") is a portrait too: its row names it.
    if ((family == Family::Item || family == Family::Other) && !g_unitNames.OfIcon(name).empty()) family = Family::Unit;
    const bool banner = family == Family::Banner, wide = family == Family::Chapter || family == Family::Map;
    const bool line = family == Family::Stage && Has(Lower(name), "line");
    const std::string lower = Lower(name);
    // A summon scene fills the screen; its box, glows and gems are icons.
    const bool scene = family == Family::Summon && !Has(lower, "gacha_box") && !Has(lower, "gacha_slot");
    // A window is stretched over most of the screen: drawn large, its rim stays thin.
    const bool window = family == Family::Window;
    // The slime tower's backdrop fills the screen; a cover lies over a whole product row.
    const bool backdrop = family == Family::Slime && Has(lower, "bg"), cover = family == Family::Cover;
    // A digit is taller than wide, as the number figures lay them out.
    const int w = window || backdrop || cover ? 512 : banner ? 384 : wide || scene ? 256 : family == Family::Digit ? 96 : 128,
              h = window ? 512 : backdrop ? 288 : cover ? 160 : line ? 24 : scene ? 144 : 128;
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(s);
    const uint32_t hash = Hash(name);
    const Rgb main = Hue(hash % 360, 0.55, 0.85), dark = Hue(hash % 360, 0.6, 0.45), light{0.98, 0.96, 0.9};
    std::string number;
    const std::string glyph = Glyph(name, number);
    const Rgb gold{1.0, 0.82, 0.3};
    switch (family) {
        case Family::Digit: {
            // White on clear, so the number's kind tints it; "Number_07" is the 7, the signs by name.
            std::string glyph = name.substr(name.find('_') + 1);
            if (glyph.size() == 2 && glyph[0] == '0') glyph = glyph.substr(1);
            if (Lower(glyph) == "plus") glyph = "+";
            if (Lower(glyph) == "minus") glyph = "\u2212";
            Text(cr, glyph, w / 2.0, h / 2.0, 112, Rgb{1, 1, 1});
            break;
        }
        case Family::NumberMark: {
            // The burst behind a number: see-through, in the kind's colour.
            Polygon(cr, 64, 64, 60, 10, -M_PI / 2, 40);
            cairo_set_source_rgba(cr, main.r, main.g, main.b, 0.55);
            cairo_fill(cr);
            break;
        }
        case Family::Unit: {
            RoundRect(cr, 4, 4, 120, 120, 16);
            Fill(cr, dark);
            cairo_arc(cr, 64, 50, 26, 0, 2 * M_PI);  // head
            Fill(cr, main);
            cairo_arc(cr, 64, 128, 46, M_PI, 2 * M_PI);  // shoulders
            Fill(cr, main, 0.85);
            // A unit the tables name shows its initial and its name; another its letters and id.
            const std::string unitName = g_unitNames.Of(name, number);
            if (unitName.empty()) {
                Text(cr, glyph, 64, 50, 24, light);
                Pips(cr, number, 64, 104, gold);
            } else {
                Text(cr, unitName.substr(0, 1), 64, 50, 30, light);
                const size_t n = unitName.size();
                Text(cr, n > 14 ? unitName.substr(0, 14) : unitName, 64, 104, n > 9 ? 13 : n > 6 ? 17 : 22, gold);
            }
            break;
        }
        case Family::Spell:
            Polygon(cr, 64, 64, 58, 4, -M_PI / 2);
            Fill(cr, main);
            Polygon(cr, 64, 64, 34, 5, -M_PI / 2, 15);
            Fill(cr, light, 0.95);
            Text(cr, glyph, 64, 64, 22, dark);
            Pips(cr, number, 64, 110, gold);
            break;
        case Family::Equipment:
            cairo_move_to(cr, 14, 14);
            cairo_line_to(cr, 114, 14);
            cairo_curve_to(cr, 114, 80, 90, 104, 64, 120);
            cairo_curve_to(cr, 38, 104, 14, 80, 14, 14);
            cairo_close_path(cr);
            Fill(cr, main);
            Text(cr, glyph, 64, 52, 34, light);
            Pips(cr, number, 64, 92, gold);
            break;
        case Family::Coin:
        case Family::Gem:
        case Family::PaidGem:
        case Family::Ticket:
        case Family::Chest:
        case Family::Costume:
        case Family::Boss:
            DrawGoods(cr, family, lower, main, dark);
            break;
        case Family::Currency:
            cairo_arc(cr, 64, 64, 56, 0, 2 * M_PI);
            Fill(cr, main);
            cairo_arc(cr, 64, 64, 42, 0, 2 * M_PI);
            Fill(cr, main, 0.8);
            Text(cr, glyph.empty() ? "$" : glyph.substr(0, 1), 64, 64, 46, light);
            break;
        case Family::Frame:
            // A ring with an open centre: the icon under it shows through. Its colour tells one
            // frame from another; letters on the rim would read as a caption under the card.
            RoundRect(cr, 4, 4, 120, 120, 14);
            RoundRect(cr, 14, 14, 100, 100, 8);
            cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
            Fill(cr, main);
            break;
        case Family::Grade: {
            Polygon(cr, 64, 64, 58, 5, -M_PI / 2, 26);
            Fill(cr, gold, 0.6 + 0.08 * (hash % 5));
            Text(cr, number.empty() || number.size() > 2 ? glyph : number, 64, 68, 26, dark);
            break;
        }
        case Family::Job:
            Polygon(cr, 64, 64, 58, 6, 0);
            Fill(cr, main);
            Text(cr, glyph, 64, 64, 40, light);
            break;
        case Family::Symbol:
            cairo_arc(cr, 64, 64, 58, 0, 2 * M_PI);
            Fill(cr, dark);
            Polygon(cr, 64, 64, 44, 3 + static_cast<int>(hash % 4), -M_PI / 2);
            Fill(cr, main);
            Text(cr, number.empty() || number.size() > 2 ? glyph : number, 64, 66, 30, light);
            break;
        case Family::Banner: {
            cairo_pattern_t* grad = cairo_pattern_create_linear(0, 0, w, h);
            cairo_pattern_add_color_stop_rgb(grad, 0, dark.r, dark.g, dark.b);
            cairo_pattern_add_color_stop_rgb(grad, 1, main.r, main.g, main.b);
            RoundRect(cr, 2, 2, w - 4, h - 4, 18);
            cairo_set_source(cr, grad);
            cairo_fill(cr);
            cairo_pattern_destroy(grad);
            for (int i = 0; i < 5; ++i) {
                Polygon(cr, 40 + 75 * i, 30 + 60 * ((hash >> i) & 1), 12, 5, -M_PI / 2, 5);
                cairo_set_source_rgba(cr, 1, 1, 1, 0.35);
                cairo_fill(cr);
            }
            std::vector<std::string> words;
            std::string n;
            Words(name, words, n);
            std::string title;
            // The family word and the language folder are not part of what a banner says.
            for (const std::string& word : words) {
                const std::string l = Lower(word);
                if (l == "banner" || l == "en" || l == "ko" || l == "jp" || l == "tw" || l == "ch") continue;
                title += (title.empty() ? "" : " ") + word;
            }
            if (!n.empty()) title += " " + n;
            // A small banner ("_S_") sits in a list row that writes its own caption over it.
            if (Has(name, "_S_") || name.ends_with("_S")) title.clear();
            // A pass's banner lies behind the pass screen's own title.
            if (lower.starts_with("passbanner")) title.clear();
            // The cash shop's stand-in banner, shown while no event banner runs.
            if (Has(lower, "nobanner")) title = "Recommended";
            Text(cr, title, w / 2.0, h / 2.0, 34, light);
            break;
        }
        case Family::Chapter:
        case Family::Map: {
            // A landscape: sky, the sun, two rows of hills; a hard mode's is the same land at dusk.
            // A chapter's title art carries its number large; a season map piece only its land.
            // Its colours are deep, as the titles and counts laid over it are white.
            const bool hard = Has(Lower(name), "hard") || Has(Lower(name), "black");
            const Rgb sky = hard ? Rgb{0.35, 0.16, 0.22} : Rgb{0.14, 0.3, 0.5};
            RoundRect(cr, 2, 2, w - 4, h - 4, 14);
            cairo_set_source_rgb(cr, sky.r, sky.g, sky.b);
            cairo_fill(cr);
            cairo_arc(cr, 40 + hash % (w - 80), 34, 16, 0, 2 * M_PI);
            cairo_set_source_rgb(cr, hard ? 0.95 : 1.0, hard ? 0.45 : 0.9, hard ? 0.3 : 0.5);
            cairo_fill(cr);
            for (int row = 0; row < 2; ++row) {
                const Rgb land = Hue((hash >> (8 * row)) % 360, 0.45, hard ? 0.35 + 0.1 * row : 0.38 + 0.07 * row);
                cairo_move_to(cr, 2, h - 2);
                for (int x = 0; x <= w - 4; x += 8)
                    cairo_line_to(cr, 2 + x,
                                  h * (0.55 + 0.15 * row) - 14 * std::sin(x / (20.0 + 9 * row) + (hash >> row) % 7));
                cairo_line_to(cr, w - 2, h - 2);
                cairo_close_path(cr);
                cairo_set_source_rgb(cr, land.r, land.g, land.b);
                cairo_fill(cr);
            }
            if (family == Family::Chapter) {
                // "Title_Chapter_03_Normal": the chapter's number without its leading zero.
                std::vector<std::string> words;
                std::string n;
                Words(name, words, n);
                while (n.size() > 1 && n[0] == '0') n.erase(0, 1);
                Text(cr, n, w / 2.0, h / 2.0, 64, light);
            }
            break;
        }
        case Family::Stage: {
            // A stage's mark on the map by its state: cleared gold, not yet grey, sweepable blue; a
            // boss stage's mark is larger with a crown; the lines between stages take the same colours.
            const std::string n = Lower(name);
            const Rgb state = Has(n, "unclear") || Has(n, "notyet") ? Rgb{0.55, 0.56, 0.6}
                              : Has(n, "sweep")                     ? Rgb{0.35, 0.62, 0.95}
                                                                    : gold;
            if (line) {
                RoundRect(cr, 2, 4, w - 4, h - 8, 6);
                Fill(cr, state);
                break;
            }
            if (Has(n, "select")) {
                // The ring around the chosen stage: open in the middle.
                cairo_arc(cr, 64, 64, 60, 0, 2 * M_PI);
                cairo_arc_negative(cr, 64, 64, 50, 2 * M_PI, 0);
                Fill(cr, Rgb{1.0, 0.95, 0.55});
                break;
            }
            const bool boss = Has(n, "boss");
            cairo_arc(cr, 64, boss ? 70 : 64, boss ? 50 : 44, 0, 2 * M_PI);
            Fill(cr, state, 0.8);
            cairo_arc(cr, 64, boss ? 70 : 64, boss ? 36 : 30, 0, 2 * M_PI);
            Fill(cr, state);
            if (boss) {
                cairo_move_to(cr, 36, 30);
                cairo_line_to(cr, 44, 4);
                cairo_line_to(cr, 56, 20);
                cairo_line_to(cr, 64, 2);
                cairo_line_to(cr, 72, 20);
                cairo_line_to(cr, 84, 4);
                cairo_line_to(cr, 92, 30);
                cairo_close_path(cr);
                Fill(cr, Rgb{0.85, 0.25, 0.25});
            }
            break;
        }
        case Family::Board: {
            // A board's parts: its cells are plain cards (the reward sits on them), a collected
            // day gets a stamp with a tick, the day and week marks are bars, the place marker an arrow.
            const std::string n = Lower(name);
            if (Has(n, "get")) {
                cairo_arc(cr, 64, 64, 54, 0, 2 * M_PI);
                cairo_arc_negative(cr, 64, 64, 44, 2 * M_PI, 0);
                Fill(cr, Rgb{0.85, 0.2, 0.25});
                cairo_move_to(cr, 36, 66);
                cairo_line_to(cr, 56, 86);
                cairo_line_to(cr, 94, 42);
                cairo_set_source_rgb(cr, 0.85, 0.2, 0.25);
                cairo_set_line_width(cr, 12);
                cairo_stroke(cr);
            } else if (Has(n, "now")) {
                cairo_move_to(cr, 24, 24);
                cairo_line_to(cr, 104, 24);
                cairo_line_to(cr, 64, 104);
                cairo_close_path(cr);
                Fill(cr, gold);
            } else if (Has(n, "cell")) {
                RoundRect(cr, 4, 4, 120, 120, 12);
                Fill(cr, Rgb{0.3, 0.34, 0.48});
            } else {
                RoundRect(cr, 2, 2, 124, 124, 10);
                Fill(cr, Has(n, "today") ? Rgb{0.45, 0.8, 0.35} : gold);
            }
            break;
        }
        case Family::Window: {
            // A window: a slate panel with a lighter rim; a disabled button is grey.
            const std::string n = Lower(name);
            if (n == "result_bg") {
                // A result's backdrop: dark at the edges, a soft light behind the middle where
                // the result's own title, figures and rewards stand; no rim, no letters.
                cairo_pattern_t* glow = cairo_pattern_create_radial(w / 2.0, h / 2.0, 0, w / 2.0, h / 2.0, w * 0.6);
                const Rgb mid{0.2, 0.23, 0.3};
                cairo_pattern_add_color_stop_rgba(glow, 0, mid.r, mid.g, mid.b, 0.92);
                cairo_pattern_add_color_stop_rgba(glow, 1, 0.05, 0.06, 0.09, 0.96);
                cairo_rectangle(cr, 0, 0, w, h);
                cairo_set_source(cr, glow);
                cairo_fill(cr);
                cairo_pattern_destroy(glow);
                break;
            }
            const Rgb face = n == "btn_disabled" ? Rgb{0.42, 0.42, 0.45}
                             : n == "goods_bar"  ? Rgb{0.93, 0.89, 0.8}
                             // the message box's light sheet, under its dark text
                             : n == "popup_paper" ? Rgb{0.92, 0.89, 0.82}
                             : n == "tooltip_bg" ? Rgb{0.16, 0.17, 0.22}
                             : n == "listitem_select" ? Rgb{0.3, 0.36, 0.52}
                             : n == "listitem_received" ? Rgb{0.2, 0.21, 0.24}
                             : n == "event_bg"   ? Rgb{0.21, 0.15, 0.27}
                             : Has(n, "list")    ? Rgb{0.22, 0.25, 0.34}
                                                 : Rgb{0.18, 0.2, 0.28};
            RoundRect(cr, 2, 2, w - 4, h - 4, 10);
            cairo_set_source_rgb(cr, face.r, face.g, face.b);
            cairo_fill_preserve(cr);
            if (n == "listitem_select")
                cairo_set_source_rgb(cr, 0.95, 0.8, 0.35);  // the chosen row's rim
            else
                cairo_set_source_rgb(cr, 0.45, 0.5, 0.65);
            cairo_set_line_width(cr, n == "listitem_select" ? 4 : 2);
            cairo_stroke(cr);
            break;
        }
        case Family::Mark: {
            const std::string n = Lower(name);
            if (Has(n, "lock")) {
                // A padlock: its shackle and body; an open room's has its shackle raised and
                // turned aside.
                if (n == "icon_lock03")
                    cairo_arc(cr, 84, 34, 24, M_PI, 2 * M_PI);
                else
                    cairo_arc(cr, 64, 52, 24, M_PI, 2 * M_PI);
                cairo_set_source_rgb(cr, 0.8, 0.82, 0.86);
                cairo_set_line_width(cr, 12);
                cairo_stroke(cr);
                RoundRect(cr, 28, 52, 72, 60, 10);
                Fill(cr, Rgb{0.85, 0.68, 0.25});
            } else if (n.starts_with("icon_wifi")) {
                // A connection mark: a dot under three arcs, green while connected, grey and
                // struck through when not.
                const bool on = n == "icon_wifi_on";
                const Rgb c = on ? Rgb{0.35, 0.85, 0.45} : Rgb{0.6, 0.6, 0.62};
                cairo_arc(cr, 64, 100, 10, 0, 2 * M_PI);
                Fill(cr, c);
                cairo_set_line_width(cr, 12);
                cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
                for (double r : {30.0, 54.0, 78.0}) {
                    cairo_arc(cr, 64, 100, r, 1.25 * M_PI, 1.75 * M_PI);
                    cairo_set_source_rgb(cr, c.r, c.g, c.b);
                    cairo_stroke(cr);
                }
                if (!on) {
                    cairo_move_to(cr, 22, 22);
                    cairo_line_to(cr, 106, 106);
                    cairo_set_source_rgb(cr, 0.85, 0.25, 0.25);
                    cairo_stroke(cr);
                }
            } else if (n.starts_with("icon_emoticon")) {
                // The emoticons' switch: a smiling face while they show; muted, a grey face
                // with a shut mouth, struck through.
                const bool on = n == "icon_emoticon_on";
                cairo_arc(cr, 64, 64, 54, 0, 2 * M_PI);
                Fill(cr, on ? Rgb{1.0, 0.82, 0.3} : Rgb{0.62, 0.62, 0.66});
                cairo_arc(cr, 46, 52, 8, 0, 2 * M_PI);
                cairo_arc(cr, 82, 52, 8, 0, 2 * M_PI);
                Fill(cr, Rgb{0.2, 0.16, 0.12});
                cairo_set_line_width(cr, 8);
                cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
                if (on)
                    cairo_arc(cr, 64, 66, 28, 0.15 * M_PI, 0.85 * M_PI);
                else {
                    cairo_move_to(cr, 44, 86);
                    cairo_line_to(cr, 84, 86);
                }
                cairo_set_source_rgb(cr, 0.2, 0.16, 0.12);
                cairo_stroke(cr);
                if (!on) {
                    cairo_set_line_width(cr, 10);
                    cairo_move_to(cr, 22, 22);
                    cairo_line_to(cr, 106, 106);
                    cairo_set_source_rgb(cr, 0.85, 0.25, 0.25);
                    cairo_stroke(cr);
                }
            } else if (n == "balloon") {
                RoundRect(cr, 6, 10, 116, 84, 20);
                Fill(cr, Rgb{0.97, 0.97, 0.95});
                cairo_move_to(cr, 50, 92);
                cairo_line_to(cr, 64, 120);
                cairo_line_to(cr, 78, 92);
                cairo_close_path(cr);
                cairo_set_source_rgb(cr, 0.97, 0.97, 0.95);
                cairo_fill(cr);
            } else if (n == "new_mark" || n == "reddot" || n == "icon_reddot" || n == "icon_new") {
                // The badge that something waits: a red dot; a new one's carries an N.
                cairo_arc(cr, 64, 64, 56, 0, 2 * M_PI);
                Fill(cr, Rgb{0.9, 0.2, 0.2});
                if (n == "new_mark" || n == "icon_new") Text(cr, "N", 64, 64, 60, light);
            } else if (n == "icon_buy") {
                // For sale: a gold coin with a plus.
                cairo_arc(cr, 64, 64, 56, 0, 2 * M_PI);
                Fill(cr, Rgb{0.85, 0.68, 0.25});
                cairo_set_source_rgb(cr, 1, 1, 1);
                cairo_set_line_width(cr, 14);
                cairo_move_to(cr, 64, 32);
                cairo_line_to(cr, 64, 96);
                cairo_move_to(cr, 32, 64);
                cairo_line_to(cr, 96, 64);
                cairo_stroke(cr);
            } else if (n == "gauge_fill") {
                RoundRect(cr, 2, 2, w - 4, h - 4, 10);
                Fill(cr, Rgb{0.35, 0.8, 0.4});
            } else {
                // A tick: done, chosen.
                cairo_arc(cr, 64, 64, 56, 0, 2 * M_PI);
                Fill(cr, Rgb{0.3, 0.7, 0.35});
                cairo_move_to(cr, 34, 66);
                cairo_line_to(cr, 56, 88);
                cairo_line_to(cr, 96, 42);
                cairo_set_source_rgb(cr, 1, 1, 1);
                cairo_set_line_width(cr, 12);
                cairo_stroke(cr);
            }
            break;
        }
        case Family::Summon: {
            // The rarity's colour: grey-white, blue, purple, gold.
            const Rgb rarity = Has(lower, "legend") ? gold
                               : Has(lower, "hero") ? Rgb{0.72, 0.45, 0.95}
                               : Has(lower, "rare") ? Rgb{0.4, 0.65, 1.0}
                                                    : Rgb{0.85, 0.87, 0.9};
            if (Has(lower, "gacha_slot")) {
                Polygon(cr, 64, 64, 54, 6, -M_PI / 2);
                Fill(cr, Has(lower, "gold") ? gold : Rgb{0.35, 0.6, 0.95});
                break;
            }
            if (Has(lower, "gacha_box_")) {
                // The box's glow in its rarity: light around a see-through middle.
                cairo_pattern_t* glow = cairo_pattern_create_radial(64, 64, 20, 64, 64, 63);
                cairo_pattern_add_color_stop_rgba(glow, 0, rarity.r, rarity.g, rarity.b, 0);
                cairo_pattern_add_color_stop_rgba(glow, 0.6, rarity.r, rarity.g, rarity.b, 0.7);
                cairo_pattern_add_color_stop_rgba(glow, 1, rarity.r, rarity.g, rarity.b, 0);
                cairo_arc(cr, 64, 64, 63, 0, 2 * M_PI);
                cairo_set_source(cr, glow);
                cairo_fill(cr);
                cairo_pattern_destroy(glow);
                break;
            }
            if (Has(lower, "gacha_box")) {
                // A chest: its body, its lid, its lock.
                RoundRect(cr, 14, 54, 100, 64, 8);
                Fill(cr, Rgb{0.62, 0.38, 0.2});
                RoundRect(cr, 10, 30, 108, 34, 14);
                Fill(cr, Rgb{0.72, 0.46, 0.24});
                RoundRect(cr, 54, 50, 20, 26, 4);
                Fill(cr, gold);
                break;
            }
            // A scene: the night sky, its stars, and what the step shows at its middle.
            const bool result = Has(lower, "result");
            Sky(cr, w, h, result ? Rgb{0.28, 0.18, 0.4} : Rgb{0.05, 0.05, 0.16},
                result ? Rgb{0.12, 0.08, 0.22} : Rgb{0.12, 0.06, 0.28});
            for (int i = 0; i < 24; ++i) {
                const uint32_t k = Hash(name + std::to_string(i));
                cairo_arc(cr, k % w, (k >> 8) % h, 0.8 + (k >> 16) % 3 * 0.5, 0, 2 * M_PI);
                cairo_set_source_rgba(cr, 1, 1, 1, 0.7);
                cairo_fill(cr);
            }
            const double cx = w / 2.0, cy = h / 2.0;
            if (Has(lower, "portal") || Has(lower, "open")) {
                const bool open = Has(lower, "open");
                cairo_pattern_t* ring = cairo_pattern_create_radial(cx, cy, 10, cx, cy, 60);
                cairo_pattern_add_color_stop_rgba(ring, 0, 1, 1, 1, open ? 0.95 : 0.1);
                cairo_pattern_add_color_stop_rgba(ring, 0.7, 0.6, 0.4, 1.0, 0.9);
                cairo_pattern_add_color_stop_rgba(ring, 1, 0.4, 0.2, 0.8, 0);
                cairo_arc(cr, cx, cy, 60, 0, 2 * M_PI);
                cairo_set_source(cr, ring);
                cairo_fill(cr);
                cairo_pattern_destroy(ring);
            } else if (Has(lower, "flash") || Has(lower, "legend")) {
                // Rays from the middle in the rarity's colour.
                for (int i = 0; i < 16; ++i) {
                    const double a = 2 * M_PI * i / 16, b = a + M_PI / 24;
                    cairo_move_to(cr, cx, cy);
                    cairo_line_to(cr, cx + 300 * std::cos(a), cy + 300 * std::sin(a));
                    cairo_line_to(cr, cx + 300 * std::cos(b), cy + 300 * std::sin(b));
                    cairo_close_path(cr);
                    cairo_set_source_rgba(cr, rarity.r, rarity.g, rarity.b, 0.45);
                    cairo_fill(cr);
                }
                // A darker heart, so the rarity's word written over it reads.
                cairo_arc(cr, cx, cy, 26, 0, 2 * M_PI);
                cairo_set_source_rgb(cr, rarity.r * 0.5, rarity.g * 0.5, rarity.b * 0.5);
                cairo_fill(cr);
            }
            break;
        }
        case Family::Effect: {
            // A glow is light added over what it plays on: see-through in the middle, brightest
            // in its ring.
            cairo_pattern_t* glow = cairo_pattern_create_radial(64, 64, 4, 64, 64, 62);
            cairo_pattern_add_color_stop_rgba(glow, 0, main.r, main.g, main.b, 0.2);
            cairo_pattern_add_color_stop_rgba(glow, 0.75, main.r, main.g, main.b, 0.45);
            cairo_pattern_add_color_stop_rgba(glow, 1, main.r, main.g, main.b, 0);
            cairo_arc(cr, 64, 64, 62, 0, 2 * M_PI);
            cairo_set_source(cr, glow);
            cairo_fill(cr);
            cairo_pattern_destroy(glow);
            break;
        }
        case Family::Slime: {
            if (backdrop) {
                // The tower's meadow: sky, far hills, the grass the column stands on; a deep sky,
                // as the score and the time are written on it in white.
                cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, h);
                cairo_pattern_add_color_stop_rgb(sky, 0, 0.14, 0.26, 0.48);
                cairo_pattern_add_color_stop_rgb(sky, 1, 0.28, 0.42, 0.62);
                cairo_rectangle(cr, 0, 0, w, h);
                cairo_set_source(cr, sky);
                cairo_fill(cr);
                cairo_pattern_destroy(sky);
                for (int i = 0; i < 4; ++i) {
                    cairo_arc(cr, 60 + 130 * i, 40 + 18 * (i % 2), 22, 0, 2 * M_PI);  // clouds
                    cairo_arc(cr, 85 + 130 * i, 46 + 18 * (i % 2), 16, 0, 2 * M_PI);
                    cairo_set_source_rgba(cr, 1, 1, 1, 0.85);
                    cairo_fill(cr);
                }
                cairo_arc(cr, 120, h + 60, 190, M_PI, 2 * M_PI);
                cairo_arc(cr, 420, h + 80, 200, M_PI, 2 * M_PI);
                cairo_set_source_rgb(cr, 0.45, 0.68, 0.42);
                cairo_fill(cr);
                cairo_rectangle(cr, 0, h - 46, w, 46);
                cairo_set_source_rgb(cr, 0.36, 0.6, 0.3);
                cairo_fill(cr);
                break;
            }
            // A slime: a jelly drop in its side's colour (left blue, right red, either green),
            // with a shine and two eyes, so the column reads as slimes to knock out.
            const Rgb body = Has(lower, "left") ? Rgb{0.3, 0.52, 0.98}
                             : Has(lower, "right") ? Rgb{0.95, 0.36, 0.36}
                                                   : Rgb{0.4, 0.85, 0.4};
            cairo_move_to(cr, 10, 112);
            cairo_curve_to(cr, 6, 60, 40, 10, 64, 10);
            cairo_curve_to(cr, 88, 10, 122, 60, 118, 112);
            cairo_curve_to(cr, 100, 122, 28, 122, 10, 112);
            cairo_close_path(cr);
            cairo_set_source_rgb(cr, body.r, body.g, body.b);
            cairo_fill_preserve(cr);
            cairo_set_source_rgb(cr, body.r * 0.55, body.g * 0.55, body.b * 0.55);
            cairo_set_line_width(cr, 4);
            cairo_stroke(cr);
            cairo_arc(cr, 42, 40, 10, 0, 2 * M_PI);  // shine
            cairo_set_source_rgba(cr, 1, 1, 1, 0.55);
            cairo_fill(cr);
            for (const double x : {48.0, 80.0}) {
                cairo_arc(cr, x, 72, 9, 0, 2 * M_PI);
                cairo_set_source_rgb(cr, 1, 1, 1);
                cairo_fill(cr);
                cairo_arc(cr, x + 2, 74, 4.5, 0, 2 * M_PI);
                cairo_set_source_rgb(cr, 0.1, 0.1, 0.15);
                cairo_fill(cr);
            }
            break;
        }
        case Family::Dice: {
            // A die showing five; the bonus die is gold.
            RoundRect(cr, 8, 8, 112, 112, 20);
            Fill(cr, Has(lower, "bonus") ? gold : light);
            cairo_set_source_rgba(cr, 0, 0, 0, 0.35);
            cairo_set_line_width(cr, 3);
            RoundRect(cr, 8, 8, 112, 112, 20);
            cairo_stroke(cr);
            for (const auto& [x, y] : {std::pair{38.0, 38.0}, {90.0, 38.0}, {64.0, 64.0}, {38.0, 90.0}, {90.0, 90.0}}) {
                cairo_arc(cr, x, y, 9, 0, 2 * M_PI);
                Fill(cr, Rgb{0.15, 0.15, 0.2});
            }
            break;
        }
        case Family::Cover: {
            // Sold out: the row dims under a red stamp, and its texts and pictures still show
            // through (a see-through middle: the cover hides nothing of the row).
            cairo_rectangle(cr, 0, 0, w, h);
            cairo_set_source_rgba(cr, 0.05, 0.05, 0.08, 0.45);
            cairo_fill(cr);
            cairo_save(cr);
            cairo_translate(cr, w * 0.78, h / 2.0);  // clear of the middle, which stays see-through
            cairo_rotate(cr, -0.2);
            RoundRect(cr, -110, -30, 220, 60, 10);
            cairo_set_source_rgba(cr, 0.85, 0.15, 0.15, 0.9);
            cairo_set_line_width(cr, 6);
            cairo_stroke(cr);
            Text(cr, "SOLD OUT", 0, 0, 36, Rgb{0.95, 0.25, 0.25});
            cairo_restore(cr);
            break;
        }
        case Family::Item:
        case Family::Other:
            RoundRect(cr, 8, 8, 112, 112, 22);
            Fill(cr, main);
            Polygon(cr, 64, 56, 30, 4 + static_cast<int>(hash % 3), -M_PI / 2);
            Fill(cr, light, 0.9);
            Text(cr, glyph, 64, 56, 26, dark);
            Pips(cr, number, 64, 104, gold);
            break;
    }
    cairo_destroy(cr);
    const bool ok = cairo_surface_write_to_png(s, file.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(s);
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::string(argv[1]) == "--texts") {
        g_listTexts = true;
        --argc, ++argv;
    }
    if (argc != 3 && argc != 4) {
        std::cerr << "usage: art_icons [--texts] NAMES OUTDIR [TABLES]\n";
        return 2;
    }
    if (argc == 4) g_unitNames.Read(argv[3]);
    std::ifstream names(argv[1]);
    if (!names) {
        std::cerr << "art_icons: cannot read " << argv[1] << "\n";
        return 1;
    }
    const std::filesystem::path out(argv[2]);
    std::filesystem::create_directories(out);
    int written = 0;
    for (std::string line; std::getline(names, line);) {
        if (const size_t hash = line.find('#'); hash != std::string::npos) line.resize(hash);
        while (!line.empty() && std::isspace(static_cast<unsigned char>(line.back()))) line.pop_back();
        while (!line.empty() && std::isspace(static_cast<unsigned char>(line.front()))) line.erase(0, 1);
        if (line.empty()) continue;
        // A name is a file name: nothing that leaves the folder.
        if (line.find('/') != std::string::npos || line.find('\\') != std::string::npos || line[0] == '.') {
            std::cerr << "art_icons: skipped the name " << line << "\n";
            continue;
        }
        if (!Draw(line, out / (line + ".png"))) {
            std::cerr << "art_icons: cannot write " << line << ".png\n";
            return 1;
        }
        ++written;
    }
    std::ofstream(out / "icons.stamp") << written << " icons\n";
    return 0;
}
