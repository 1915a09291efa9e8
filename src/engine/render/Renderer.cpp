#include "engine/render/Renderer.h"

#include <cairo.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/Bloom.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Material.h"
#include "engine/ParticleSystem.h"
#include "engine/render/BoardShapes.h"
#include "engine/Physics.h"
#include "engine/RenderTexture.h"
#include "engine/render/ImageFiles.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UITools.h"
#include "engine/ui/UIWidget.h"

namespace engine::render {

namespace {

using ui::UILabel;
using ui::UIPanel;
using ui::UISprite;
using ui::UITexture;
using ui::UIWidget;

// The families the start-up names (Korean, Thai, Japanese) behind the Latin one; fontconfig
// falls back along the list for each script.
constexpr const char* kFontFamilies =
    "Noto Sans, Noto Sans CJK KR, Noto Sans CJK JP, Noto Sans CJK SC, Noto Sans Thai, sans-serif";
constexpr float kNameFontSize = 10.0f;
// Layouts unused this many frames are dropped.
constexpr int64_t kLayoutKeepFrames = 120;

struct Pt {
    double x = 0.0, y = 0.0;
};

std::vector<std::filesystem::path>& ImageFolders() {
    static std::vector<std::filesystem::path> folders;
    return folders;
}

std::function<std::optional<std::string>(std::string_view)>& PictureSource() {
    static std::function<std::optional<std::string>(std::string_view)> source;
    return source;
}

PangoContext* NewTextContext() {
    PangoContext* ctx = pango_font_map_create_context(pango_cairo_font_map_get_default());
    // Unhinted metrics: a text's size does not depend on where it lands on the pixel grid.
    cairo_font_options_t* fo = cairo_font_options_create();
    cairo_font_options_set_antialias(fo, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(fo, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(fo, CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(ctx, fo);
    cairo_font_options_destroy(fo);
    return ctx;
}

PangoLayout* NewLayout(PangoContext* ctx, double pixelSize) {
    PangoLayout* layout = pango_layout_new(ctx);
    PangoFontDescription* fd = pango_font_description_from_string(kFontFamilies);
    pango_font_description_set_absolute_size(fd, std::max(1.0, pixelSize) * PANGO_SCALE);
    pango_layout_set_font_description(layout, fd);
    pango_font_description_free(fd);
    return layout;
}

uint16_t Channel16(float v) {
    return static_cast<uint16_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 65535.0f));
}

// A stable colour for a sprite: the hue from its atlas and name, so the same sprite always
// looks the same and neighbours differ. Dark enough at every hue that the white text the screens
// lay over their panels reads at 4.5:1 or better.
Color NameColor(std::string_view atlas, std::string_view name) {
    uint32_t h = 2166136261u;
    auto mix = [&h](std::string_view s) {
        for (unsigned char c : s) h = (h ^ c) * 16777619u;
    };
    mix(atlas);
    mix("/");
    mix(name);
    const float hue = static_cast<float>(h % 360u) / 60.0f;
    const float s = 0.2f, v = 0.45f;
    const float c = v * s, x = c * (1.0f - std::fabs(std::fmod(hue, 2.0f) - 1.0f)), m = v - c;
    float r = 0, g = 0, b = 0;
    switch (static_cast<int>(hue)) {
        case 0:
            r = c, g = x;
            break;
        case 1:
            r = x, g = c;
            break;
        case 2:
            g = c, b = x;
            break;
        case 3:
            g = x, b = c;
            break;
        case 4:
            r = x, b = c;
            break;
        default:
            r = c, b = x;
            break;
    }
    return {r + m, g + m, b + m, 1.0f};
}

void RoundedBox(cairo_t* cr, double x, double y, double w, double h, double radius) {
    radius = std::min({radius, w / 2.0, h / 2.0});
    if (radius <= 0.5) {
        cairo_rectangle(cr, x, y, w, h);
        return;
    }
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - radius, y + radius, radius, -M_PI / 2, 0);
    cairo_arc(cr, x + w - radius, y + h - radius, radius, 0, M_PI / 2);
    cairo_arc(cr, x + radius, y + h - radius, radius, M_PI / 2, M_PI);
    cairo_arc(cr, x + radius, y + radius, radius, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

// The enabled bloom on a camera's object, or null.
const Bloom* BloomOf(const Camera& cam) {
    const Bloom* bloom = cam.gameObject()->GetComponent<Bloom>();
    return bloom && bloom->enabled() ? bloom : nullptr;
}

void SetColor(cairo_t* cr, Color c, float alpha) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, std::clamp(c.a * alpha, 0.0f, 1.0f));
}

enum class ButtonFace { Normal, Disabled };

// The face of a sprite without a picture: a button with a caption ("Label" child with text) no
// bigger than a button gets one; a disabled button, or one the template names as its disabled twin
// ("…Dis", "…Disable"), the grey one. Anything else (touch areas, hidden hit boxes) gets none.
std::optional<ButtonFace> PlainButtonFace(const ui::UISprite* s, double w, double h) {
    if (w > 420.0 || h > 160.0 || w < 24.0 || h < 20.0) return std::nullopt;
    GameObject* go = s->gameObject();
    auto* button = go ? go->GetComponent<ui::UIButton>() : nullptr;
    if (!button) return std::nullopt;
    Transform* caption = go->transform()->Find("Label");
    auto* label = caption ? caption->gameObject()->GetComponent<ui::UILabel>() : nullptr;
    const bool captioned = label && !label->text().empty() && caption->gameObject()->activeSelf();
    // A button without its own caption whose texts stand in it (a price, a count) keeps its face
    // too: bare texts do not read as something to press.
    if (!captioned) {
        bool texts = false;
        for (auto* l : go->GetComponentsInChildren<ui::UILabel>())
            texts = texts || (l->gameObject() != go && !l->text().empty());
        if (!texts) return std::nullopt;
    }
    const std::string& name = go->name();
    auto endsWith = [&name](std::string_view tail) {
        return name.size() >= tail.size() && name.compare(name.size() - tail.size(), tail.size(), tail) == 0;
    };
    if (!button->isEnabled() || endsWith("Dis") || endsWith("_Dis") || endsWith("Disable"))
        return ButtonFace::Disabled;
    return ButtonFace::Normal;
}

// The part of a progress bar or slider a sprite without a picture is: its track, its fill (the
// drawn region or fill amount already cut to the value) or the thumb a player drags.
enum class BarPart { None, Track, Fill, Thumb };

BarPart BarPartOf(const ui::UISprite* s) {
    GameObject* go = s->gameObject();
    // The bar sits on the track's object; the fill and the thumb are its children.
    for (int up = 0; go && up < 2; ++up) {
        for (ui::UIProgressBar* bar : go->GetComponents<ui::UIProgressBar>()) {
            if (bar->backgroundWidget.get() == s) return BarPart::Track;
            if (bar->foregroundWidget.get() == s) return BarPart::Fill;
            if (bar->thumb.get() == s->transform()) {
                // Only a slider the player sets shows a knob; a gauge that only shows a value
                // (a loading bar, a level bar) has none.
                auto* slider = dynamic_cast<ui::UISlider*>(bar);
                const bool settable =
                    slider && (!slider->onChange.empty() || !slider->onDragFinished.empty());
                return settable ? BarPart::Thumb : BarPart::None;
            }
        }
        Transform* parent = go->transform()->parent();
        go = parent ? parent->gameObject() : nullptr;
    }
    return BarPart::None;
}

// A picture painted at (x, y) in the current space, its colour multiplied by `tint` where the
// tint is not white.
void PaintPicture(cairo_t* cr, cairo_surface_t* img, double x, double y, Color tint, float alpha) {
    if (tint.r < 1.0f || tint.g < 1.0f || tint.b < 1.0f) {
        cairo_push_group(cr);
        cairo_set_source_surface(cr, img, x, y);
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
        cairo_paint(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_MULTIPLY);
        cairo_set_source_rgb(cr, tint.r, tint.g, tint.b);
        cairo_mask_surface(cr, img, x, y);
        cairo_pop_group_to_source(cr);
        cairo_paint_with_alpha(cr, std::clamp(alpha, 0.0f, 1.0f));
        return;
    }
    cairo_set_source_surface(cr, img, x, y);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint_with_alpha(cr, std::clamp(alpha, 0.0f, 1.0f));
}

void DrawBarPart(cairo_t* cr, BarPart part, Color tint, double w, double h, float alpha) {
    const double r = std::min(w, h) / 2.0;
    const bool white = tint.r >= 1.0f && tint.g >= 1.0f && tint.b >= 1.0f;
    switch (part) {
        case BarPart::Track:
            RoundedBox(cr, 0.5, 0.5, w - 1.0, h - 1.0, r);
            SetColor(cr, Color{0.08f, 0.09f, 0.13f, 0.9f}, alpha);
            cairo_fill_preserve(cr);
            SetColor(cr, Color{0.47f, 0.52f, 0.62f, 1.0f}, alpha);
            cairo_set_line_width(cr, 1.0);
            cairo_stroke(cr);
            break;
        case BarPart::Fill:
            // A bar the game colours (a red HP bar) keeps its colour; a plain one is light blue.
            RoundedBox(cr, 1.5, 1.5, w - 3.0, h - 3.0, r);
            SetColor(cr, white ? Color{0.36f, 0.72f, 0.98f, 1.0f} : Color{tint.r, tint.g, tint.b, 1.0f}, alpha);
            cairo_fill(cr);
            break;
        case BarPart::Thumb:
            cairo_arc(cr, w / 2.0, h / 2.0, r, 0.0, 2 * M_PI);
            SetColor(cr, Color{0.93f, 0.94f, 0.97f, 1.0f}, alpha);
            cairo_fill_preserve(cr);
            SetColor(cr, Color{0.2f, 0.24f, 0.33f, 1.0f}, alpha);
            cairo_set_line_width(cr, 1.5);
            cairo_stroke(cr);
            break;
        case BarPart::None:
            break;
    }
}

// The depth a widget is drawn at: its own, but a plain button's face goes under its texts (a
// caption or price below the button's own depth would else lie under its face).
int32_t DrawDepth(UIWidget* w) {
    auto* s = dynamic_cast<ui::UISprite*>(w);
    if (!s || !s->spriteName().empty() || !PlainButtonFace(s, s->width(), s->height())) return w->depth();
    int32_t depth = w->depth();
    for (auto* l : s->gameObject()->GetComponentsInChildren<ui::UILabel>())
        if (l->gameObject() != s->gameObject() && !l->text().empty()) depth = std::min(depth, l->depth());
    return depth;
}

void DrawButtonFace(cairo_t* cr, double w, double h, ButtonFace face, float alpha) {
    const bool on = face == ButtonFace::Normal;
    RoundedBox(cr, 1.0, 1.0, w - 2.0, h - 2.0, std::min(10.0, h / 3.0));
    SetColor(cr, on ? Color{0.22f, 0.29f, 0.42f, 0.92f} : Color{0.20f, 0.20f, 0.22f, 0.85f}, alpha);
    cairo_fill_preserve(cr);
    SetColor(cr, on ? Color{0.55f, 0.66f, 0.85f, 1.0f} : Color{0.38f, 0.38f, 0.40f, 1.0f}, alpha);
    cairo_set_line_width(cr, 2.0);
    cairo_stroke(cr);
}

struct CachedLayout {
    PangoLayout* layout = nullptr;
    int64_t lastFrame = 0;
};

struct DecodedSurface {
    cairo_surface_t* surface = nullptr;  // nullptr: no such file or not readable
};

}  // namespace

struct Renderer::Impl {
    cairo_surface_t* surface = nullptr;
    cairo_t* cr = nullptr;
    PangoContext* text = nullptr;
    std::unordered_map<std::string, CachedLayout> layouts;
    std::unordered_map<std::string, DecodedSurface> images;
    std::unordered_set<std::string> noFile;  // names with no picture file (the bundles asked instead)
    int32_t width = 0, height = 0;
    int64_t frame = 0;
    int32_t drawn = 0;
    std::vector<DrawnItem> items;
    std::vector<std::pair<size_t, DrawnItem>> marks;  // a button's or row's box, after items[0, first)
    // The clip of the panel being drawn, in frame pixels.
    double clipX0 = 0, clipY0 = 0, clipX1 = 0, clipY1 = 0;
    const UIWidget* current = nullptr;

    Impl() : text(NewTextContext()) {}
    ~Impl() {
        for (auto& [key, l] : layouts) g_object_unref(l.layout);
        for (auto& [key, i] : images)
            if (i.surface) cairo_surface_destroy(i.surface);
        if (cr) cairo_destroy(cr);
        if (surface) cairo_surface_destroy(surface);
        g_object_unref(text);
    }

    void Resize(int32_t w, int32_t h) {
        if (surface && w == width && h == height) return;
        if (cr) cairo_destroy(cr);
        if (surface) cairo_surface_destroy(surface);
        width = w;
        height = h;
        surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
        cr = cairo_create(surface);
    }

    // The frame's point of a screen point.
    Pt ToFrame(Vector3 screen) const { return {screen.x, static_cast<double>(height) - screen.y}; }

    void Draw();
    void DrawBoard(bool overInterface);
    void DrawSource(const BoardSource& source);
    void DrawParticles();
    void ApplyImagePass(const Camera& cam);
    // A panel and those that follow it draw as one: their widgets by depth, each clipped by its own panel.
    void DrawPanels(const std::vector<UIPanel*>& group, Camera* cam);
    void ClipToPanels(UIPanel* panel, Camera* cam);
    void DrawWidget(UIWidget* w, Camera* cam);
    void DrawSprite(UISprite* s, double w, double h, float alpha);
    void DrawTexture(UITexture* t, double w, double h, float alpha);
    void DrawPlayingFrame(const RenderTexture& rt, double w, double h, float alpha);
    void DrawLabel(UILabel* l, const std::array<Pt, 4>& corners, float alpha);
    void DrawName(std::string_view name, double w, double h, double scale, float alpha, bool always = false);
    void Record(DrawnItem::Kind kind, const UIWidget* w, std::string text, std::string sprite, double x, double y,
                double bw, double bh);
    void RecordObject(DrawnItem::Kind kind, const GameObject* go, float alpha, std::string text, std::string sprite,
                      double x, double y, double bw, double bh);
    // An enabled button's or a list row's box, for the layout check.
    void RecordMark(GameObject* go, DrawnItem::Kind kind, Camera* cam);
    PangoLayout* Layout(const std::string& key, const std::function<void(PangoLayout*)>& fill);
    cairo_surface_t* Image(const std::string& name);
    void Sweep();
};

PangoLayout* Renderer::Impl::Layout(const std::string& key, const std::function<void(PangoLayout*)>& fill) {
    auto it = layouts.find(key);
    if (it == layouts.end()) {
        PangoLayout* layout = pango_layout_new(text);
        fill(layout);
        it = layouts.emplace(key, CachedLayout{layout, frame}).first;
    }
    it->second.lastFrame = frame;
    return it->second.layout;
}

void Renderer::Impl::Sweep() {
    if (frame % kLayoutKeepFrames != 0) return;
    for (auto it = layouts.begin(); it != layouts.end();) {
        if (frame - it->second.lastFrame > kLayoutKeepFrames) {
            g_object_unref(it->second.layout);
            it = layouts.erase(it);
        } else {
            ++it;
        }
    }
}

cairo_surface_t* Renderer::Impl::Image(const std::string& name) {
    if (name.empty()) return nullptr;
    auto it = images.find(name);
    if (it != images.end()) return it->second.surface;
    DecodedSurface entry;
    std::string error;
    std::optional<DecodedImage> decoded;
    if (!noFile.count(name))
        if (auto file = FindImageFile(name, ImageFolders())) decoded = DecodeImageFile(*file, &error);
    if (!decoded && error.empty() && PictureSource()) {
        noFile.insert(name);
        // The bundles may not be there yet (start-up): asked again the next time.
        auto bytes = PictureSource()(name);
        if (!bytes) return nullptr;
        decoded = DecodePngBytes(*bytes, &error);
    }
    if (decoded) {
        entry.surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, decoded->width, decoded->height);
        cairo_surface_flush(entry.surface);
        unsigned char* dst = cairo_image_surface_get_data(entry.surface);
        const int stride = cairo_image_surface_get_stride(entry.surface);
        for (int32_t y = 0; y < decoded->height; ++y)
            std::memcpy(dst + static_cast<size_t>(y) * stride,
                        decoded->argb.data() + static_cast<size_t>(y) * decoded->width,
                        static_cast<size_t>(decoded->width) * 4);
        cairo_surface_mark_dirty(entry.surface);
    } else if (!error.empty()) {
        EngineLog::Write(LogType::Warning, "picture '" + name + "': " + error);
    }
    images.emplace(name, entry);
    return entry.surface;
}

namespace {

struct FullScreen {
    Ref<GameObject> root;
    std::function<bool()> covers;
};

std::vector<FullScreen>& FullScreens() {
    static std::vector<FullScreen> list;
    return list;
}

}  // namespace

void Renderer::SetFullScreen(GameObject* root, std::function<bool()> covers) {
    if (!root) return;
    ClearFullScreen(root);
    FullScreens().push_back({Ref<GameObject>(root), std::move(covers)});
}

void Renderer::ClearFullScreen(GameObject* root) {
    auto& list = FullScreens();
    std::erase_if(list, [root](const FullScreen& f) { return !f.root || f.root.get() == root; });
}

namespace {

bool& DebugDrawSwitch() {
    static bool on = false;
    return on;
}

std::string ObjectPath(const GameObject* go) {
    std::string path;
    for (const Transform* t = go ? go->transform() : nullptr; t; t = t->parent()) {
        const std::string& n = t->gameObject()->name();
        path = path.empty() ? n : n + "/" + path;
    }
    return path;
}

// The screen an object is part of: its nearest panel (a window a screen opens over itself has
// its own); the root, or the object's top, when there is none.
const GameObject* ScreenObject(const GameObject* go) {
    const GameObject* last = go;
    for (const Transform* t = go ? go->transform() : nullptr; t; t = t->parent()) {
        const GameObject* g = t->gameObject();
        if (g->GetComponent<UIPanel>() || g->GetComponent<ui::UIRoot>()) return g;
        last = g;
    }
    return last;
}

}  // namespace

std::string Renderer::PathOf(const GameObject* go) {
    return ObjectPath(go);
}

void Renderer::Impl::Record(DrawnItem::Kind kind, const UIWidget* w, std::string text, std::string sprite, double x,
                            double y, double bw, double bh) {
    RecordObject(kind, w ? w->gameObject() : nullptr, w ? w->finalAlpha() : 1.0f, std::move(text), std::move(sprite),
                 x, y, bw, bh);
}

void Renderer::Impl::RecordObject(DrawnItem::Kind kind, const GameObject* go, float alpha, std::string text,
                                  std::string sprite, double x, double y, double bw, double bh) {
    DrawnItem item;
    item.kind = kind;
    item.path = go ? ObjectPath(go) : std::string();
    item.screen = go ? ObjectPath(ScreenObject(go)) : std::string();
    item.text = std::move(text);
    item.sprite = std::move(sprite);
    item.x = x, item.y = y, item.w = bw, item.h = bh;
    item.alpha = alpha;
    item.clipX = clipX0, item.clipY = clipY0;
    item.clipW = std::max(0.0, clipX1 - clipX0), item.clipH = std::max(0.0, clipY1 - clipY0);
    if (kind == DrawnItem::Kind::Touch || kind == DrawnItem::Kind::Row)
        marks.emplace_back(items.size(), std::move(item));
    else
        items.push_back(std::move(item));
}

void Renderer::Impl::Draw() {
    ++frame;
    drawn = 0;
    items.clear();
    marks.clear();
    cairo_identity_matrix(cr);
    cairo_reset_clip(cr);
    cairo_set_source_rgb(cr, 0.06, 0.06, 0.09);
    cairo_paint(cr);
    DrawBoard(false);
    DrawParticles();

    // Panels in the toolkit's drawing order; ties keep the order they were enabled in.
    struct Entry {
        UIPanel* panel;
        Camera* cam;
    };
    std::vector<Entry> panels;
    for (UIPanel* p : UIPanel::list()) {
        if (!p->gameObject()->activeInHierarchy() || p->finalAlpha() <= 0.001f) continue;
        Camera* cam = ui::UITools::FindCameraForLayer(p->gameObject()->layer());
        if (cam) panels.push_back({p, cam});
    }
    // A panel that follows the one around it draws as part of it, right after it.
    std::stable_sort(panels.begin(), panels.end(), [](const Entry& a, const Entry& b) {
        if (a.cam->depth != b.cam->depth) return a.cam->depth < b.cam->depth;
        const UIPanel* wa = a.panel->drawnWith();
        const UIPanel* wb = b.panel->drawnWith();
        if (wa->sortKey() != wb->sortKey()) return wa->sortKey() < wb->sortKey();
        return wa->enableSerial() < wb->enableSerial();
    });
    // The screens covering the whole screen now; each clears the frame once, before its first panel.
    std::vector<GameObject*> covering;
    for (const FullScreen& f : FullScreens())
        if (f.root && f.root->activeInHierarchy() && (!f.covers || f.covers())) covering.push_back(f.root.get());
    // Cameras with an image pass or a bloom, lowest depth first: each pass runs once everything
    // drawn at or below its depth is in the frame, before any camera above it draws.
    std::vector<Camera*> passes;
    for (Camera* c : Camera::allCameras())
        if (c->imagePass || BloomOf(*c)) passes.insert(passes.begin(), c);
    std::stable_sort(passes.begin(), passes.end(), [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    size_t nextPass = 0;
    std::vector<UIPanel*> group;
    for (size_t i = 0; i < panels.size();) {
        const Entry& e = panels[i];
        while (nextPass < passes.size() && passes[nextPass]->depth < e.cam->depth) ApplyImagePass(*passes[nextPass++]);
        // A panel and those that follow it draw together, by widget depth across them.
        group.clear();
        const UIPanel* with = e.panel->drawnWith();
        size_t end = i;
        while (end < panels.size() && panels[end].cam == e.cam && panels[end].panel->drawnWith() == with)
            group.push_back(panels[end++].panel);
        for (UIPanel* p : group) {
            for (auto it = covering.begin(); it != covering.end(); ++it) {
                if (!p->transform()->IsChildOf((*it)->transform())) continue;
                cairo_identity_matrix(cr);
                cairo_reset_clip(cr);
                cairo_set_source_rgb(cr, 0.06, 0.06, 0.09);
                cairo_paint(cr);
                items.clear();
                marks.clear();
                covering.erase(it);
                break;
            }
        }
        DrawPanels(group, e.cam);
        // The models shown inside these panels, over them and under the panels above.
        for (BoardSource* source : BoardShapes::sources())
            if (const UIPanel* at = source->panel(); at && std::find(group.begin(), group.end(), at) != group.end()) {
                cairo_save(cr);
                cairo_reset_clip(cr);
                DrawSource(*source);
                cairo_restore(cr);
            }
        i = end;
    }
    cairo_reset_clip(cr);
    DrawBoard(true);
    while (nextPass < passes.size()) ApplyImagePass(*passes[nextPass++]);
    cairo_surface_flush(surface);
    Sweep();
}

void Renderer::Impl::ApplyImagePass(const Camera& cam) {
    if (const Bloom* bloom = BloomOf(cam)) {
        const Rect px = cam.pixelRect();
        const int32_t x0 = std::clamp(static_cast<int32_t>(std::lround(px.x)), 0, width);
        const int32_t y0 = std::clamp(static_cast<int32_t>(std::lround(height - px.y - px.height)), 0, height);
        const int32_t x1 = std::clamp(static_cast<int32_t>(std::lround(px.x + px.width)), 0, width);
        const int32_t y1 = std::clamp(static_cast<int32_t>(std::lround(height - px.y)), 0, height);
        cairo_surface_flush(surface);
        bloom->Apply(cairo_image_surface_get_data(surface), cairo_image_surface_get_stride(surface), x0, y0, x1 - x0,
                     y1 - y0);
        cairo_surface_mark_dirty(surface);
    }
    if (!cam.imagePass) return;
    const Material& pass = *cam.imagePass;
    if (!pass.HasBeenWritten("_Cutoff")) return;
    const float shown = std::clamp(pass.GetFloat("_Cutoff"), 0.0f, 1.0f);
    if (shown >= 1.0f) return;
    const Rect px = cam.pixelRect();
    cairo_identity_matrix(cr);
    cairo_reset_clip(cr);
    cairo_rectangle(cr, px.x, static_cast<double>(height) - px.y - px.height, px.width, px.height);
    cairo_set_source_rgba(cr, 0.0, 0.0, 0.0, 1.0 - shown);
    cairo_fill(cr);
}

void Renderer::Impl::DrawBoard(bool overInterface) {
    for (BoardSource* source : BoardShapes::sources())
        if (!source->panel() && source->overInterface() == overInterface) DrawSource(*source);
}

// Every live particle of the enabled systems on active objects, as a dot of its colour fading
// with its remaining life, seen through the main camera when it draws the system's layer, else
// the first camera that does; with no such camera the positions are screen pixels. A dot is
// 4 to 12 pixels across by the particle's size, so even a small spark reads.
void Renderer::Impl::DrawParticles() {
    std::vector<Particle> buffer;
    for (ParticleSystem* ps : Object::FindObjectsOfType<ParticleSystem>()) {
        if (!ps->isActiveAndEnabled() || ps->particleCount() == 0) continue;
        const int32_t layer = ps->gameObject()->layer();
        Camera* cam = Camera::main();
        if (!cam || !cam->DrawsLayer(layer)) {
            cam = nullptr;
            for (Camera* c : Camera::allCameras())
                if (c->DrawsLayer(layer)) {
                    cam = c;
                    break;
                }
        }
        const int32_t n = ps->GetParticles(buffer);
        for (int32_t i = 0; i < n; ++i) {
            const Particle& p = buffer[static_cast<size_t>(i)];
            Pt at;
            if (cam) {
                const Vector3 s = cam->WorldToScreenPoint(p.position);
                if (s.z < 0.0f) continue;
                at = ToFrame(s);
            } else {
                at = ToFrame(p.position);
            }
            const float life = p.startLifetime > 0.0f ? std::clamp(p.remainingLifetime / p.startLifetime, 0.0f, 1.0f) : 1.0f;
            const double radius = std::clamp(static_cast<double>(p.size) * 10.0, 2.0, 6.0);
            cairo_identity_matrix(cr);
            cairo_new_path(cr);
            cairo_arc(cr, at.x, at.y, radius, 0, 2 * M_PI);
            SetColor(cr, p.color, 0.35f + 0.65f * life);
            cairo_fill(cr);
        }
    }
    cairo_new_path(cr);
}

void Renderer::Impl::DrawSource(const BoardSource& source) {
    std::vector<BoardShape> shapes;
    {
        source.CollectShapes(shapes);
        Camera* cam = source.camera();
        if (!cam) cam = Camera::main();
        bool behind = false;
        auto place = [&](Vector3 p) {
            if (!cam) return ToFrame(p);
            Vector3 s = cam->WorldToScreenPoint(p);
            if (s.z < 0.0f) behind = true;
            return ToFrame(s);
        };
        for (const BoardShape& shape : shapes) {
            behind = false;
            cairo_identity_matrix(cr);
            cairo_new_path(cr);
            switch (shape.kind) {
                case BoardShape::Kind::Block: {
                    for (int i = 0; i < 4; ++i) {
                        Pt p = place(shape.corners[i]);
                        if (i == 0)
                            cairo_move_to(cr, p.x, p.y);
                        else
                            cairo_line_to(cr, p.x, p.y);
                    }
                    cairo_close_path(cr);
                    if (behind) break;
                    SetColor(cr, shape.color, 1.0f);
                    cairo_fill_preserve(cr);
                    cairo_set_source_rgba(cr, 0, 0, 0, 0.35);
                    cairo_set_line_width(cr, 1.0);
                    cairo_stroke(cr);
                    break;
                }
                case BoardShape::Kind::Unit: {
                    Pt p = place(shape.position);
                    if (behind) break;
                    cairo_arc(cr, p.x, p.y, shape.radius, 0, 2 * M_PI);
                    SetColor(cr, shape.color, 1.0f);
                    cairo_fill_preserve(cr);
                    cairo_set_source_rgba(cr, 0, 0, 0, 0.6);
                    cairo_set_line_width(cr, 2.0);
                    cairo_stroke(cr);
                    // The unit's id and HP: a development aid (the HUD shows each unit's HP and AP).
                    if (!shape.label.empty() && DebugDrawSwitch()) {
                        cairo_save(cr);
                        cairo_translate(cr, p.x - shape.radius * 2, p.y + shape.radius + 2);
                        DrawName(shape.label, shape.radius * 4, kNameFontSize + 4, 1.2, 1.0f, true);
                        cairo_restore(cr);
                    }
                    break;
                }
                case BoardShape::Kind::Effect: {
                    Pt p = place(shape.position);
                    if (behind) break;
                    cairo_arc(cr, p.x, p.y, shape.radius, 0, 2 * M_PI);
                    SetColor(cr, shape.color, 1.0f);
                    cairo_set_line_width(cr, 3.0);
                    cairo_stroke(cr);
                    break;
                }
                case BoardShape::Kind::Line: {
                    Pt a = place(shape.corners[0]);
                    Pt b = place(shape.corners[1]);
                    if (behind) break;
                    cairo_move_to(cr, a.x, a.y);
                    cairo_line_to(cr, b.x, b.y);
                    SetColor(cr, shape.color, 1.0f);
                    cairo_set_line_width(cr, shape.radius);
                    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
                    cairo_stroke(cr);
                    break;
                }
            }
            cairo_new_path(cr);
        }
    }
}

void Renderer::Impl::ClipToPanels(UIPanel* panel, Camera* cam) {
    clipX0 = clipY0 = -1e9, clipX1 = clipY1 = 1e9;
    for (UIPanel* p = panel; p;
         p = p->transform()->parent() ? UIPanel::Find(p->transform()->parent()) : nullptr) {
        if (!p->hasClipping()) continue;
        auto corners = p->worldCorners();
        cairo_new_path(cr);
        double bx0 = 1e18, by0 = 1e18, bx1 = -1e18, by1 = -1e18;
        for (int i = 0; i < 4; ++i) {
            Pt q = ToFrame(cam->WorldToScreenPoint(corners[i]));
            bx0 = std::min(bx0, q.x), bx1 = std::max(bx1, q.x), by0 = std::min(by0, q.y), by1 = std::max(by1, q.y);
            if (i == 0)
                cairo_move_to(cr, q.x, q.y);
            else
                cairo_line_to(cr, q.x, q.y);
        }
        cairo_close_path(cr);
        cairo_clip(cr);
        clipX0 = std::max(clipX0, bx0), clipY0 = std::max(clipY0, by0);
        clipX1 = std::min(clipX1, bx1), clipY1 = std::min(clipY1, by1);
    }
}

namespace {

// A picture's middle hides what is under it (a frame's open middle does not); a box always does.
bool OpaqueMiddle(cairo_surface_t* img) {
    if (!img) return true;
    cairo_surface_flush(img);
    const int w = cairo_image_surface_get_width(img), h = cairo_image_surface_get_height(img);
    if (w <= 0 || h <= 0) return true;
    uint32_t v = 0;
    std::memcpy(&v, cairo_image_surface_get_data(img) + static_cast<size_t>(h / 2) * cairo_image_surface_get_stride(img) +
                        static_cast<size_t>(w / 2) * 4, 4);
    return (v >> 24) >= 128;
}

struct Mark {
    GameObject* go;
    DrawnItem::Kind kind;
};

// The widgets a panel draws: those below it down to the next panel, active and enabled; and
// the enabled buttons and list rows among them.
void CollectWidgets(GameObject* go, const UIPanel* panel, std::vector<UIWidget*>& out, std::vector<Mark>& marks) {
    if (!go->activeInHierarchy()) return;
    if (go != panel->gameObject() && go->GetComponent<UIPanel>()) return;
    for (UIWidget* w : go->GetComponents<UIWidget>())
        if (w->enabled()) out.push_back(w);
    if (auto* button = go->GetComponent<ui::UIButton>(); button && button->isEnabled()) {
        marks.push_back({go, DrawnItem::Kind::Touch});
    } else if (const Transform* parent = go->transform()->parent()) {
        auto* grid = parent->gameObject()->GetComponent<ui::UIGrid>();
        auto* table = parent->gameObject()->GetComponent<ui::UITable>();
        if ((grid && grid->enabled()) || (table && table->enabled())) marks.push_back({go, DrawnItem::Kind::Row});
    }
    for (const auto& child : go->children()) CollectWidgets(child.get(), panel, out, marks);
}

}  // namespace

void Renderer::Impl::DrawPanels(const std::vector<UIPanel*>& group, Camera* cam) {
    struct Drawn {
        UIWidget* widget;
        UIPanel* panel;
        int32_t depth;
    };
    std::vector<Drawn> widgets;
    std::vector<UIWidget*> own;
    std::vector<std::pair<UIPanel*, std::vector<Mark>>> marks;
    for (UIPanel* panel : group) {
        own.clear();
        marks.emplace_back(panel, std::vector<Mark>{});
        CollectWidgets(panel->gameObject(), panel, own, marks.back().second);
        for (UIWidget* w : own) widgets.push_back({w, panel, DrawDepth(w)});
    }
    // The buttons and rows go in after what their panels draw: a box drawn later over one hides it.
    auto recordMarks = [&] {
        for (const auto& [panel, list] : marks) {
            if (list.empty()) continue;
            cairo_save(cr);
            cairo_identity_matrix(cr);
            ClipToPanels(panel, cam);
            for (const Mark& m : list) RecordMark(m.go, m.kind, cam);
            cairo_restore(cr);
        }
    };
    if (widgets.empty()) {
        recordMarks();
        return;
    }
    // Equal depths keep the panels' enable order and, within a panel, tree order (a button's face
    // before its texts).
    std::stable_sort(widgets.begin(), widgets.end(), [](const Drawn& a, const Drawn& b) { return a.depth < b.depth; });
    UIPanel* clippedTo = nullptr;
    for (const Drawn& d : widgets) {
        if (d.panel != clippedTo) {
            if (clippedTo) cairo_restore(cr);
            cairo_save(cr);
            cairo_identity_matrix(cr);
            ClipToPanels(d.panel, cam);
            clippedTo = d.panel;
        }
        DrawWidget(d.widget, cam);
    }
    cairo_restore(cr);
    recordMarks();
}

void Renderer::Impl::RecordMark(GameObject* go, DrawnItem::Kind kind, Camera* cam) {
    std::array<Vector3, 4> world{};
    float alpha = 1.0f;
    if (auto* w = go->GetComponent<UIWidget>()) {
        world = w->worldCorners();
        alpha = w->finalAlpha();
    } else if (auto* box = go->GetComponent<BoxCollider>(); box && box->enabled()) {
        const Bounds b = box->bounds();
        world = {b.min(), Vector3{b.min().x, b.max().y, b.min().z}, b.max(), Vector3{b.max().x, b.min().y, b.min().z}};
    } else {
        world.fill(go->transform()->position());
    }
    double x0 = 1e18, y0 = 1e18, x1 = -1e18, y1 = -1e18;
    for (const Vector3& p : world) {
        const Pt q = ToFrame(cam->WorldToScreenPoint(p));
        x0 = std::min(x0, q.x), x1 = std::max(x1, q.x), y0 = std::min(y0, q.y), y1 = std::max(y1, q.y);
    }
    if (!std::isfinite(x0) || !std::isfinite(y0) || !std::isfinite(x1) || !std::isfinite(y1)) return;
    RecordObject(kind, go, alpha, {}, {}, x0, y0, x1 - x0, y1 - y0);
}

void Renderer::Impl::DrawWidget(UIWidget* widget, Camera* cam) {
    const float alpha = widget->finalAlpha();
    if (alpha <= 0.001f || widget->width() <= 0 || widget->height() <= 0) return;
    auto world = widget->worldCorners();  // bottom-left, top-left, top-right, bottom-right
    std::array<Pt, 4> c;
    for (int i = 0; i < 4; ++i) c[i] = ToFrame(cam->WorldToScreenPoint(world[i]));
    const double w = widget->width(), h = widget->height();
    // Widget space: origin at the top-left corner, y down, one unit a virtual pixel.
    cairo_matrix_t m;
    cairo_matrix_init(&m, (c[2].x - c[1].x) / w, (c[2].y - c[1].y) / w, (c[0].x - c[1].x) / h,
                      (c[0].y - c[1].y) / h, c[1].x, c[1].y);
    if (!std::isfinite(m.xx) || !std::isfinite(m.yy) || (m.xx == 0 && m.yx == 0) || (m.xy == 0 && m.yy == 0))
        return;
    ++drawn;
    current = widget;
    if (!dynamic_cast<UILabel*>(widget)) {
        double x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
        for (const Pt& p : c) x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
        if (auto* sprite = dynamic_cast<UISprite*>(widget)) {
            if (!sprite->spriteName().empty()) {
                Record(DrawnItem::Kind::Sprite, widget, {}, sprite->spriteName(), x0, y0, x1 - x0, y1 - y0);
                items.back().opaque = OpaqueMiddle(Image(sprite->spriteName()));
            } else if (PlainButtonFace(sprite, sprite->width(), sprite->height())) {
                // The toolkit's face, as the check sees a picture: nameless, so never an asset's name.
                Record(DrawnItem::Kind::Sprite, widget, {}, {}, x0, y0, x1 - x0, y1 - y0);
            }
        } else if (auto* texture = dynamic_cast<UITexture*>(widget)) {
            if (texture->mainTexture) {
                Record(DrawnItem::Kind::Texture, widget, {}, texture->mainTexture->name, x0, y0, x1 - x0, y1 - y0);
                // A render texture is never a picture file; its stand-in frame is opaque once drawn.
                const auto* rendered = dynamic_cast<const RenderTexture*>(texture->mainTexture.get());
                items.back().opaque = rendered ? rendered->contentFrame >= 0
                                               : OpaqueMiddle(Image(texture->mainTexture->Source()));
            }
        }
    }
    cairo_save(cr);
    if (auto* label = dynamic_cast<UILabel*>(widget)) {
        DrawLabel(label, c, alpha);
    } else if (auto* sprite = dynamic_cast<UISprite*>(widget)) {
        cairo_transform(cr, &m);
        DrawSprite(sprite, w, h, alpha);
    } else if (auto* texture = dynamic_cast<UITexture*>(widget)) {
        cairo_transform(cr, &m);
        DrawTexture(texture, w, h, alpha);
    }
    cairo_restore(cr);
}

void Renderer::Impl::DrawSprite(UISprite* s, double w, double h, float alpha) {
    const Vector4 r = s->drawRegion;
    // The drawn region (fractions from the bottom-left) and a Filled sprite's fill.
    double x0 = r.x * w, x1 = r.z * w, y0 = (1.0 - r.w) * h, y1 = (1.0 - r.y) * h;
    if (s->type == UISprite::Type::Filled) {
        const double f = s->fillAmount();
        switch (s->fillDirection) {
            case UISprite::FillDirection::Horizontal:
                if (s->invert)
                    x0 = x1 - (x1 - x0) * f;
                else
                    x1 = x0 + (x1 - x0) * f;
                break;
            case UISprite::FillDirection::Vertical:
                if (s->invert)
                    y1 = y0 + (y1 - y0) * f;
                else
                    y0 = y1 - (y1 - y0) * f;
                break;
            default: {  // radial: a pie of the fill from the top, clockwise
                if (f <= 0.0) return;
                if (f < 1.0) {
                    cairo_move_to(cr, w / 2, h / 2);
                    const double a0 = -M_PI / 2, a1 = a0 + 2 * M_PI * f;
                    const double rad = std::hypot(w, h);
                    if (s->invert)
                        cairo_arc_negative(cr, w / 2, h / 2, rad, a0, a0 - 2 * M_PI * f);
                    else
                        cairo_arc(cr, w / 2, h / 2, rad, a0, a1);
                    cairo_close_path(cr);
                    cairo_clip(cr);
                }
            }
        }
    }
    if (x1 <= x0 || y1 <= y0) return;
    cairo_rectangle(cr, x0, y0, x1 - x0, y1 - y0);
    cairo_clip(cr);

    // A sprite without a picture is a touch area (a full-screen button): nothing shows; but a
    // captioned button of button size (a template's plain button) wears the toolkit's default face,
    // so a screen's actions read as buttons.
    if (s->spriteName().empty()) {
        if (const BarPart part = BarPartOf(s); part != BarPart::None) {
            DrawBarPart(cr, part, s->color(), w, h, alpha);
            return;
        }
        if (const auto face = PlainButtonFace(s, w, h)) DrawButtonFace(cr, w, h, *face, alpha);
        return;
    }
    // A sprite whose picture the bundles carry is drawn as it, fitted to its box.
    if (cairo_surface_t* img = Image(s->spriteName())) {
        const double iw = cairo_image_surface_get_width(img), ih = cairo_image_surface_get_height(img);
        cairo_scale(cr, w / std::max(1.0, iw), h / std::max(1.0, ih));
        // The sprite's colour multiplies its picture (white digits take their number's kind).
        PaintPicture(cr, img, 0, 0, s->color(), alpha);
        return;
    }
    const std::string atlasName = s->atlas ? s->atlas->name : std::string();
    const Color tint = s->color();
    const Color base = NameColor(atlasName, s->spriteName()) * Color{tint.r, tint.g, tint.b, 1.0f};
    RoundedBox(cr, 0, 0, w, h, 6.0);
    const ui::UIAtlas::Sprite* info = s->atlas ? s->atlas->GetSprite(s->spriteName()) : nullptr;
    const bool sliced = s->type == UISprite::Type::Sliced && info &&
                        (info->borderLeft | info->borderRight | info->borderTop | info->borderBottom) != 0;
    if (sliced) {
        // The frame keeps the atlas borders at their size; the centre stretches.
        SetColor(cr, Color{base.r * 0.65f, base.g * 0.65f, base.b * 0.65f, 1.0f}, alpha);
        cairo_fill(cr);
        const double l = std::min<double>(info->borderLeft, w / 2),
                     rr = std::min<double>(info->borderRight, w / 2);
        const double t = std::min<double>(info->borderTop, h / 2),
                     b = std::min<double>(info->borderBottom, h / 2);
        cairo_rectangle(cr, l, t, std::max(0.0, w - l - rr), std::max(0.0, h - t - b));
        SetColor(cr, base, alpha);
        cairo_fill(cr);
    } else {
        SetColor(cr, base, alpha);
        cairo_fill_preserve(cr);
        cairo_set_source_rgba(cr, 0, 0, 0, 0.25 * alpha);
        cairo_set_line_width(cr, 1.0);
        cairo_stroke(cr);
    }
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    DrawName(s->spriteName(), w, h, std::hypot(m.xx, m.yx), alpha);
}

void Renderer::Impl::DrawTexture(UITexture* t, double w, double h, float alpha) {
    // No picture set: nothing shows (a fade or a slot filled later).
    if (!t->mainTexture) return;
    const std::string& name = t->mainTexture->name;
    cairo_rectangle(cr, 0, 0, w, h);
    // Nothing decodes a clip here: a render texture a video plays into shows what plays instead.
    if (const auto* rt = dynamic_cast<const RenderTexture*>(t->mainTexture.get())) {
        DrawPlayingFrame(*rt, w, h, alpha);
        return;
    }
    if (cairo_surface_t* img = Image(t->mainTexture->Source())) {
        cairo_clip(cr);
        const double iw = cairo_image_surface_get_width(img), ih = cairo_image_surface_get_height(img);
        const Rect uv = t->uvRect;
        const double uw = std::max(1e-6, static_cast<double>(uv.width) * iw);
        const double vh = std::max(1e-6, static_cast<double>(uv.height) * ih);
        const double u0 = uv.x * iw, v0 = (1.0 - uv.y - uv.height) * ih;
        cairo_scale(cr, w / uw, h / vh);
        // Its colour tints the picture as a sprite's does (a slot's placeholder drawn grey).
        PaintPicture(cr, img, -u0, -v0, t->color(), alpha);
        return;
    }
    const Color tint = t->color();
    SetColor(cr, NameColor("texture", name) * Color{tint.r, tint.g, tint.b, 1.0f}, alpha);
    cairo_fill(cr);
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    DrawName(name, w, h, std::hypot(m.xx, m.yx), alpha);
}

// The stand-in frame of a clip playing into a render texture: a dark picture with the clip's
// name, its time against its length and a thin bar of how far it is, so a player sees what
// plays and that it moves. Before the first frame nothing is drawn: the screens under the
// prepared video (the start-up's popups) show through.
void Renderer::Impl::DrawPlayingFrame(const RenderTexture& rt, double w, double h, float alpha) {
    if (rt.contentFrame < 0 || rt.contentName.empty()) {
        cairo_new_path(cr);
        return;
    }
    cairo_set_source_rgba(cr, 0.05, 0.06, 0.08, std::clamp(alpha, 0.0f, 1.0f));
    cairo_fill(cr);
    std::string clip = rt.contentName;
    if (const size_t slash = clip.find_last_of("/\\"); slash != std::string::npos) clip.erase(0, slash + 1);
    auto clock = [](double seconds) {
        const long total = std::lround(std::max(0.0, seconds));
        char buf[32];
        std::snprintf(buf, sizeof buf, "%ld:%02ld", total / 60, total % 60);
        return std::string(buf);
    };
    const std::string place = rt.contentLength > 0.0 ? clock(rt.contentTime) + " / " + clock(rt.contentLength)
                                                     : "frame " + std::to_string(rt.contentFrame);
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    const double scale = std::hypot(m.xx, m.yx);
    auto line = [&](const std::string& text, double size, double y, double shade) {
        PangoLayout* layout = pango_cairo_create_layout(cr);
        PangoFontDescription* fd = pango_font_description_from_string(kFontFamilies);
        pango_font_description_set_absolute_size(fd, size * PANGO_SCALE);
        pango_layout_set_font_description(layout, fd);
        pango_font_description_free(fd);
        pango_layout_set_text(layout, text.c_str(), static_cast<int>(text.size()));
        int tw = 0, th = 0;
        pango_layout_get_pixel_size(layout, &tw, &th);
        cairo_move_to(cr, (w - tw) / 2.0, y - th / 2.0);
        cairo_set_source_rgba(cr, shade, shade, shade, alpha);
        pango_cairo_show_layout(cr, layout);
        g_object_unref(layout);
    };
    if (w * scale < 48.0 || h * scale < 32.0) return;
    const double big = std::max(8.0, h / 16.0), small = std::max(6.0, h / 26.0);
    line(clip, big, h * 0.45, 0.92);
    line(place, small, h * 0.45 + big * 1.4, 0.75);
    if (rt.contentLength > 0.0) {
        const double f = std::clamp(rt.contentTime / rt.contentLength, 0.0, 1.0);
        const double bx = w * 0.2, bw = w * 0.6, by = h * 0.45 + big * 1.4 + small * 1.3, bh = std::max(2.0, h / 180.0);
        cairo_rectangle(cr, bx, by, bw, bh);
        cairo_set_source_rgba(cr, 0.3, 0.32, 0.36, alpha);
        cairo_fill(cr);
        cairo_rectangle(cr, bx, by, bw * f, bh);
        cairo_set_source_rgba(cr, 0.85, 0.87, 0.9, alpha);
        cairo_fill(cr);
    }
}

// A sprite's or texture's name in small text at its top-left, when the box has room.
void Renderer::Impl::DrawName(std::string_view name, double w, double h, double scale, float alpha, bool always) {
    if (!always && !DebugDrawSwitch()) return;
    if (name.empty() || w * scale < 24.0 || h * scale < 12.0) return;
    const double px = std::round(kNameFontSize * 4.0) / 4.0;
    const int32_t widthPx = static_cast<int32_t>(std::lround(w * scale)) - 4;
    std::string key = "n|" + std::to_string(widthPx) + "|" + std::string(name);
    PangoLayout* layout = Layout(key, [&](PangoLayout* l) {
        PangoFontDescription* fd = pango_font_description_from_string(kFontFamilies);
        pango_font_description_set_absolute_size(fd, px * PANGO_SCALE);
        pango_layout_set_font_description(l, fd);
        pango_font_description_free(fd);
        pango_layout_set_text(l, name.data(), static_cast<int>(name.size()));
        pango_layout_set_width(l, std::max(1, widthPx) * PANGO_SCALE);
        pango_layout_set_ellipsize(l, PANGO_ELLIPSIZE_END);
    });
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    cairo_identity_matrix(cr);
    cairo_move_to(cr, m.x0 + 2, m.y0 + 1);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.55 * alpha);
    pango_cairo_show_layout(cr, layout);
    if (!always) {
        int nw = 0, nh = 0;
        pango_layout_get_pixel_size(layout, &nw, &nh);
        Record(DrawnItem::Kind::Name, current, std::string(name), std::string(name), m.x0 + 2, m.y0 + 1, nw, nh);
    }
    cairo_set_matrix(cr, &m);
}

void Renderer::Impl::DrawLabel(UILabel* label, const std::array<Pt, 4>& c, float alpha) {
    const std::string& text = label->processedText();
    if (text.empty()) return;
    // Text is laid out in frame pixels (not scaled afterwards), so glyphs stay crisp.
    const double widthPx = std::hypot(c[2].x - c[1].x, c[2].y - c[1].y);
    const double heightPx = std::hypot(c[0].x - c[1].x, c[0].y - c[1].y);
    const double scale = heightPx / std::max(1, label->height());
    const double px = std::round(label->finalFontSize() * scale * 4.0) / 4.0;
    if (px < 1.0) return;
    const ui::Pivot pivot = label->pivot();
    UILabel::Alignment align = label->alignment;
    if (align == UILabel::Alignment::Automatic) {
        const float fx = ui::GetPivotOffset(pivot).x;
        align = fx < 0.25f ? UILabel::Alignment::Left
                           : (fx > 0.75f ? UILabel::Alignment::Right : UILabel::Alignment::Center);
    }
    const Color labelColor = label->color();
    // The widget's alpha is in `alpha` already (its final alpha).
    const Color base{labelColor.r, labelColor.g, labelColor.b, 1.0f};
    const int32_t alpha8 = static_cast<int32_t>(std::lround(std::clamp(alpha, 0.0f, 1.0f) * 255));
    std::string key =
        "l|" + std::to_string(px) + "|" + std::to_string(static_cast<int>(align)) + "|" +
        std::to_string(label->supportEncoding()) + "|" + std::to_string(std::lround(base.r * 255)) + "," +
        std::to_string(std::lround(base.g * 255)) + "," + std::to_string(std::lround(base.b * 255)) + "," +
        std::to_string(std::lround(base.a * 255)) + "," + std::to_string(alpha8) + "|" +
        std::to_string(label->spacingY()) + "|" + text;
    PangoLayout* layout = Layout(key, [&](PangoLayout* l) {
        PangoFontDescription* fd = pango_font_description_from_string(kFontFamilies);
        pango_font_description_set_absolute_size(fd, px * PANGO_SCALE);
        pango_layout_set_font_description(l, fd);
        pango_font_description_free(fd);
        std::vector<UILabel::Run> runs;
        if (label->supportEncoding())
            runs = UILabel::ParseSymbols(text, base);
        else
            runs.push_back(UILabel::Run{text, base});
        std::string all;
        PangoAttrList* attrs = pango_attr_list_new();
        auto add = [attrs](PangoAttribute* a, size_t from, size_t to) {
            a->start_index = static_cast<guint>(from);
            a->end_index = static_cast<guint>(to);
            pango_attr_list_insert(attrs, a);
        };
        for (const UILabel::Run& run : runs) {
            const size_t from = all.size();
            all += run.text;
            const size_t to = all.size();
            if (from == to) continue;
            add(pango_attr_foreground_new(Channel16(run.color.r), Channel16(run.color.g),
                                          Channel16(run.color.b)),
                from, to);
            add(pango_attr_foreground_alpha_new(std::max<uint16_t>(1, Channel16(run.color.a * alpha))), from,
                to);
            if (run.bold) add(pango_attr_weight_new(PANGO_WEIGHT_BOLD), from, to);
            if (run.italic) add(pango_attr_style_new(PANGO_STYLE_ITALIC), from, to);
            if (run.underline) add(pango_attr_underline_new(PANGO_UNDERLINE_SINGLE), from, to);
            if (run.strike) add(pango_attr_strikethrough_new(TRUE), from, to);
            if (run.sub || run.sup) {
                add(pango_attr_scale_new(0.75), from, to);
                add(pango_attr_rise_new(static_cast<int>((run.sup ? 0.35 : -0.2) * px * PANGO_SCALE)), from,
                    to);
            }
        }
        pango_layout_set_text(l, all.data(), static_cast<int>(all.size()));
        pango_layout_set_attributes(l, attrs);
        pango_attr_list_unref(attrs);
        // The lines are the label's own (its text measure broke them); Pango only shapes.
        pango_layout_set_spacing(l, static_cast<int>(label->spacingY() * scale * PANGO_SCALE));
        pango_layout_set_alignment(l, align == UILabel::Alignment::Right    ? PANGO_ALIGN_RIGHT
                                      : align == UILabel::Alignment::Center ? PANGO_ALIGN_CENTER
                                                                            : PANGO_ALIGN_LEFT);
        pango_layout_set_justify(l, align == UILabel::Alignment::Justified);
    });
    int tw = 0, th = 0;
    pango_layout_get_pixel_size(layout, &tw, &th);
    const float fy = ui::GetPivotOffset(pivot).y;  // 1 top, 0 bottom
    double y = c[1].y;
    if (fy < 0.25f)
        y = c[1].y + heightPx - th;
    else if (fy < 0.75f)
        y = c[1].y + (heightPx - th) / 2.0;
    // Real glyphs are often wider than the label's measure (CJK twice as wide): text wider
    // than its box is scaled down to fit it.
    // A label sized to its text ("OK" on a button) has the room of the widget it stands in, so
    // a short caption is not shrunk below its neighbours' size.
    double room = widthPx;
    if (label->overflowMethod() == UILabel::Overflow::ResizeFreely) {
        Transform* up = label->transform()->parent();
        auto* holder = up ? up->gameObject()->GetComponent<UIWidget>() : nullptr;
        if (holder && holder->width() > label->width())
            room = std::max(room, (holder->width() - 8) * widthPx / std::max(1, label->width()));
    }
    const double fit = tw > room && tw > 0 ? room / tw : 1.0;
    double x = c[1].x;
    if (align == UILabel::Alignment::Center)
        x += (widthPx - tw * fit) / 2.0;
    else if (align == UILabel::Alignment::Right)
        x += widthPx - tw * fit;
    if (fit < 1.0) y += (th - th * fit) / 2.0;
    Record(DrawnItem::Kind::Label, label, pango_layout_get_text(layout), {}, x, y, tw * fit, th * fit);
    cairo_identity_matrix(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, fit, fit);
    x = 0.0;
    y = 0.0;
    const double o = std::max(1.0, px / 16.0);
    auto effect = [&](double dx, double dy) {
        cairo_move_to(cr, x + dx, y + dy);
        pango_cairo_layout_path(cr, layout);
    };
    if (label->effectStyle != UILabel::Effect::None) {
        cairo_new_path(cr);
        if (label->effectStyle == UILabel::Effect::Shadow) {
            effect(o, o);
        } else {
            effect(-o, 0), effect(o, 0), effect(0, -o), effect(0, o);
            if (label->effectStyle == UILabel::Effect::Outline8)
                effect(-o, -o), effect(o, o), effect(-o, o), effect(o, -o);
        }
        SetColor(cr, label->effectColor, alpha);
        cairo_fill(cr);
    }
    cairo_move_to(cr, x, y);
    pango_cairo_show_layout(cr, layout);

    // The caret of the text field being typed into.
    ui::UIInput* input = ui::UIInput::selection();
    if (input && input->label.get() == label) {
        PangoRectangle strong;
        pango_layout_get_cursor_pos(layout, static_cast<int>(std::strlen(pango_layout_get_text(layout))),
                                    &strong, nullptr);
        cairo_rectangle(cr, x + strong.x / PANGO_SCALE, y + strong.y / PANGO_SCALE, std::max(1.0, px / 12.0),
                        std::max(1, strong.height / PANGO_SCALE));
        SetColor(cr, base, alpha);
        cairo_fill(cr);
    }
}

Renderer::Renderer() : impl_(std::make_unique<Impl>()) {}
Renderer::~Renderer() = default;

void Renderer::Draw(int32_t width, int32_t height) {
    impl_->Resize(std::max(1, width), std::max(1, height));
    impl_->Draw();
}

int32_t Renderer::width() const {
    return impl_->width;
}
int32_t Renderer::height() const {
    return impl_->height;
}
int32_t Renderer::drawnWidgets() const {
    return impl_->drawn;
}

const std::vector<DrawnItem>& Renderer::frameList() const {
    return impl_->items;
}

std::vector<DrawnItem> Renderer::checkedList() const {
    std::vector<DrawnItem> out;
    out.reserve(impl_->items.size() + impl_->marks.size());
    size_t next = 0;
    for (const auto& [before, mark] : impl_->marks) {
        while (next < before && next < impl_->items.size()) out.push_back(impl_->items[next++]);
        out.push_back(mark);
    }
    while (next < impl_->items.size()) out.push_back(impl_->items[next++]);
    return out;
}

void Renderer::SetDebugDraw(bool on) {
    DebugDrawSwitch() = on;
}

bool Renderer::debugDraw() {
    return DebugDrawSwitch();
}

const uint8_t* Renderer::data() const {
    return impl_->surface ? cairo_image_surface_get_data(impl_->surface) : nullptr;
}

int32_t Renderer::stride() const {
    return impl_->surface ? cairo_image_surface_get_stride(impl_->surface) : 0;
}

Pixel Renderer::At(int32_t x, int32_t y) const {
    if (!impl_->surface || x < 0 || y < 0 || x >= impl_->width || y >= impl_->height) return {};
    uint32_t v = 0;
    std::memcpy(&v, data() + static_cast<size_t>(y) * stride() + static_cast<size_t>(x) * 4, 4);
    return {static_cast<uint8_t>(v >> 16), static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v)};
}

bool Renderer::WritePng(const std::filesystem::path& file, std::string* error) const {
    if (!impl_->surface) {
        if (error) *error = "nothing drawn yet";
        return false;
    }
    cairo_status_t st = cairo_surface_write_to_png(impl_->surface, file.c_str());
    if (st != CAIRO_STATUS_SUCCESS) {
        if (error) *error = cairo_status_to_string(st);
        return false;
    }
    return true;
}

void Renderer::AddImageFolder(std::filesystem::path folder) {
    ImageFolders().push_back(std::move(folder));
}

void Renderer::ClearImageFolders() {
    ImageFolders().clear();
}

void Renderer::SetPictureSource(std::function<std::optional<std::string>(std::string_view name)> source) {
    PictureSource() = std::move(source);
}

GlyphRuns Renderer::ShapeText(std::string_view text, int32_t fontSize) {
    PangoContext* ctx = NewTextContext();
    PangoLayout* layout = NewLayout(ctx, fontSize);
    pango_layout_set_text(layout, text.data(), static_cast<int>(text.size()));
    GlyphRuns out;
    pango_layout_get_pixel_size(layout, &out.width, &out.height);
    PangoLayoutIter* it = pango_layout_get_iter(layout);
    do {
        PangoLayoutRun* run = pango_layout_iter_get_run_readonly(it);
        if (!run) continue;
        ++out.runs;
        for (int i = 0; i < run->glyphs->num_glyphs; ++i) {
            ++out.glyphs;
            if (run->glyphs->glyphs[i].glyph & PANGO_GLYPH_UNKNOWN_FLAG) ++out.missingGlyphs;
        }
    } while (pango_layout_iter_next_run(it));
    pango_layout_iter_free(it);
    g_object_unref(layout);
    g_object_unref(ctx);
    return out;
}

}  // namespace engine::render
