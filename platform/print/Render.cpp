#include "platform/print/Render.h"

#include <cairo-pdf.h>
#include <cairo.h>
#include <jpeglib.h>
#include <pango/pangocairo.h>

#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <deque>
#include <mutex>
#include <type_traits>
#include <unordered_map>

#include "platform/core/Errors.h"
#include "platform/os/Os.h"
#include "platform/print/Barcode.h"
#include "platform/print/PrintQueue.h"

namespace print {

// Named, not anonymous: PdfSink::Impl holds some of these, and a unity batch would warn.
namespace render_pdf {

double Pt(double mm) { return MmToPt(mm); }

void SetColor(cairo_t* cr, uint32_t rgb) {
    cairo_set_source_rgb(cr, ((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0);
}

struct PngReader {
    const std::vector<unsigned char>* data;
    size_t pos = 0;
};

cairo_status_t ReadPng(void* closure, unsigned char* out, unsigned int length) {
    auto* r = static_cast<PngReader*>(closure);
    if (r->pos + length > r->data->size()) return CAIRO_STATUS_READ_ERROR;
    std::memcpy(out, r->data->data() + r->pos, length);
    r->pos += length;
    return CAIRO_STATUS_SUCCESS;
}

struct JpegError {
    jpeg_error_mgr mgr;
    jmp_buf jump;
};

void JpegFail(j_common_ptr cinfo) { longjmp(reinterpret_cast<JpegError*>(cinfo->err)->jump, 1); }

cairo_surface_t* DecodeJpeg(const std::vector<unsigned char>& data) {
    jpeg_decompress_struct cinfo;
    JpegError err;
    cinfo.err = jpeg_std_error(&err.mgr);
    err.mgr.error_exit = JpegFail;
    cairo_surface_t* surface = nullptr;
    if (setjmp(err.jump)) {
        jpeg_destroy_decompress(&cinfo);
        if (surface) cairo_surface_destroy(surface);
        return nullptr;
    }
    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, data.data(), static_cast<unsigned long>(data.size()));
    jpeg_read_header(&cinfo, TRUE);
    cinfo.out_color_space = JCS_RGB;
    jpeg_start_decompress(&cinfo);
    int w = static_cast<int>(cinfo.output_width), h = static_cast<int>(cinfo.output_height);
    surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
    unsigned char* dst = cairo_image_surface_get_data(surface);
    int stride = cairo_image_surface_get_stride(surface);
    std::vector<unsigned char> row(static_cast<size_t>(w) * 3);
    while (cinfo.output_scanline < cinfo.output_height) {
        unsigned char* rp = row.data();
        int y = static_cast<int>(cinfo.output_scanline);
        jpeg_read_scanlines(&cinfo, &rp, 1);
        auto* px = reinterpret_cast<uint32_t*>(dst + static_cast<size_t>(y) * static_cast<size_t>(stride));
        for (int x = 0; x < w; ++x)
            px[x] = 0xFF000000u | (uint32_t(row[size_t(x) * 3]) << 16) | (uint32_t(row[size_t(x) * 3 + 1]) << 8) |
                    row[size_t(x) * 3 + 2];
    }
    cairo_surface_mark_dirty(surface);
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    return surface;
}

uint32_t Le(const std::vector<unsigned char>& d, size_t i, int bytes) {
    uint32_t v = 0;
    for (int k = bytes - 1; k >= 0; --k) v = (v << 8) | d[i + static_cast<size_t>(k)];
    return v;
}

// Uncompressed Windows bitmaps (8-bit with palette, 24 and 32 bits), as logos are often stored.
cairo_surface_t* DecodeBmp(const std::vector<unsigned char>& d) {
    if (d.size() < 54) return nullptr;
    size_t offset = Le(d, 10, 4), dib = Le(d, 14, 4);
    int w = static_cast<int>(Le(d, 18, 4));
    int h = static_cast<int32_t>(Le(d, 22, 4));
    int bpp = static_cast<int>(Le(d, 28, 2));
    uint32_t compression = Le(d, 30, 4);
    bool bottomUp = h > 0;
    h = std::abs(h);
    if (w <= 0 || h <= 0 || w > 20000 || h > 20000) return nullptr;
    if (!(compression == 0 || (compression == 3 && bpp == 32)) || (bpp != 8 && bpp != 24 && bpp != 32)) return nullptr;
    size_t stride = (static_cast<size_t>(w) * static_cast<size_t>(bpp) / 8 + 3) & ~size_t(3);
    if (offset + stride * static_cast<size_t>(h) > d.size()) return nullptr;
    size_t palette = 14 + dib;
    size_t colors = bpp == 8 ? (Le(d, 46, 4) ? Le(d, 46, 4) : 256) : 0;
    if (palette + colors * 4 > offset) return nullptr;
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
    unsigned char* dst = cairo_image_surface_get_data(s);
    int dstStride = cairo_image_surface_get_stride(s);
    for (int y = 0; y < h; ++y) {
        size_t src = offset + stride * static_cast<size_t>(bottomUp ? h - 1 - y : y);
        auto* px = reinterpret_cast<uint32_t*>(dst + static_cast<size_t>(y) * static_cast<size_t>(dstStride));
        for (int x = 0; x < w; ++x) {
            uint32_t b, g, r;
            if (bpp == 8) {
                size_t idx = d[src + static_cast<size_t>(x)];
                if (idx >= colors) idx = 0;
                size_t e = palette + idx * 4;
                b = d[e], g = d[e + 1], r = d[e + 2];
            } else {
                size_t e = src + static_cast<size_t>(x) * static_cast<size_t>(bpp / 8);
                b = d[e], g = d[e + 1], r = d[e + 2];
            }
            px[x] = 0xFF000000u | (r << 16) | (g << 8) | b;
        }
    }
    cairo_surface_mark_dirty(s);
    return s;
}

cairo_surface_t* DecodeImage(const std::vector<unsigned char>& data) {
    if (data.size() > 2 && data[0] == 'B' && data[1] == 'M') return DecodeBmp(data);
    if (data.size() > 8 && data[0] == 0x89 && data[1] == 'P') {
        PngReader r{&data};
        cairo_surface_t* s = cairo_image_surface_create_from_png_stream(ReadPng, &r);
        if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
            cairo_surface_destroy(s);
            return nullptr;
        }
        return s;
    }
    if (data.size() > 3 && data[0] == 0xFF && data[1] == 0xD8) return DecodeJpeg(data);
    return nullptr;
}

PangoFontDescription* Description(const Font& f) {
    PangoFontDescription* fd = pango_font_description_new();
    pango_font_description_set_family(fd, f.family.c_str());
    pango_font_description_set_size(fd, static_cast<gint>(f.size * PANGO_SCALE));
    pango_font_description_set_weight(fd, f.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_style(fd, f.italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
    return fd;
}

PangoLayout* NovoLayout(PangoContext* ctx, const TextItem& t) {
    PangoLayout* layout = pango_layout_new(ctx);
    PangoFontDescription* fd = Description(t.font);
    pango_layout_set_font_description(layout, fd);
    pango_font_description_free(fd);
    pango_layout_set_text(layout, t.text.c_str(), -1);
    return layout;
}

// A plain line's one run as pango's renderer hands it to cairo, made once: the glyphs with
// their offsets from the pen (pango units), how they map to the text, the font.
struct Run {
    struct Glyph {
        unsigned long index;
        int dx, dy, advance, byte;
    };
    std::string text;
    PangoFont* font = nullptr;
    cairo_scaled_font_t* scaled = nullptr;  // the font's
    std::vector<Glyph> glyphs;
    // Around the pen, a box (points) no glyph's ink leaves: the glyphs' origins widened by twice
    // the font's largest advance or line height.
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    std::vector<cairo_text_cluster_t> clusters;
    Run() = default;
    Run(const Run&) = delete;
    Run& operator=(const Run&) = delete;
    ~Run() {
        if (font) g_object_unref(font);
    }
};

// A text shaped for drawing: the layout, or for a plain line its one run; its logical size and
// its ink box (points, from the layout's origin).
struct Shaped {
    PangoLayout* layout = nullptr;
    Run* run = nullptr;
    bool fromChars = false;  // the run laid out from its characters
    double width = 0, height = 0;
    double inkX = 0, inkY = 0, inkW = 0, inkH = 0;
};

void Release(Shaped& s) {
    if (s.layout) g_object_unref(s.layout);
    delete s.run;
    s = Shaped{};
}

// A text a layout would lay out as one left-to-right line of one font: no line or paragraph
// breaks, tabs or other controls, valid UTF-8, only Latin letters and signs (no marks to combine).
bool PlainLine(const TextItem& t) {
    if (t.font.underline || (t.width > 0 && t.wordWrap)) return false;
    const char* text = t.text.c_str();
    if (!g_utf8_validate(text, static_cast<gssize>(t.text.size()), nullptr)) return false;
    for (const char* c = text; *c; c = g_utf8_next_char(c)) {
        gunichar u = g_utf8_get_char(c);
        if (u < 0x20 || (u >= 0x7F && u < 0xA0) || u == 0xAD || u >= 0x250) return false;
    }
    return true;
}

void SetExtents(Shaped& s, const PangoRectangle& ink, const PangoRectangle& logical) {
    s.width = double(logical.width) / PANGO_SCALE;
    s.height = double(logical.height) / PANGO_SCALE;
    s.inkX = double(ink.x) / PANGO_SCALE, s.inkY = double(ink.y) / PANGO_SCALE;
    s.inkW = double(ink.width) / PANGO_SCALE, s.inkH = double(ink.height) / PANGO_SCALE;
}

// The text's one left-to-right item in the font, as a layout itemizes it; nullptr when it
// takes several (fallback fonts, scripts apart) or runs right to left.
PangoItem* ItemizeLine(PangoContext* ctx, const Font& font, const char* text, int length) {
    PangoFontDescription* fd = Description(font);
    PangoAttrList* attrs = pango_attr_list_new();
    pango_attr_list_insert(attrs, pango_attr_font_desc_new(fd));
    pango_font_description_free(fd);
    GList* items = pango_itemize(ctx, text, 0, length, attrs, nullptr);
    pango_attr_list_unref(attrs);
    auto* item = items && !items->next ? static_cast<PangoItem*>(items->data) : nullptr;
    if (item && item->offset == 0 && item->length == length && item->analysis.level % 2 == 0 && item->analysis.font) {
        g_list_free(items);
        return item;
    }
    g_list_free_full(items, reinterpret_cast<GDestroyNotify>(pango_item_free));
    return nullptr;
}

// The glyphs a layout shapes the item's text into; nullptr when one is missing from the font,
// stands for nothing or sits off the baseline.
PangoGlyphString* ShapeRun(PangoContext* ctx, const PangoAnalysis& analysis, const char* text, int length) {
    PangoGlyphString* glyphs = pango_glyph_string_new();
    PangoShapeFlags flags = pango_context_get_round_glyph_positions(ctx) ? PANGO_SHAPE_ROUND_POSITIONS : PANGO_SHAPE_NONE;
    pango_shape_with_flags(text, length, text, length, &analysis, glyphs, flags);
    for (int i = 0; i < glyphs->num_glyphs; ++i) {
        const PangoGlyphInfo& g = glyphs->glyphs[i];
        if ((g.glyph & PANGO_GLYPH_UNKNOWN_FLAG) || g.glyph == PANGO_GLYPH_EMPTY || g.geometry.y_offset != 0) {
            pango_glyph_string_free(glyphs);
            return nullptr;
        }
    }
    return glyphs;
}

// The shaped line from its item and glyphs (both taken); false when cairo has no font for it.
bool SetRun(Shaped& s, PangoItem* item, PangoGlyphString* glyphs, const char* text, int length) {
    cairo_scaled_font_t* scaled = pango_cairo_font_get_scaled_font(PANGO_CAIRO_FONT(item->analysis.font));
    if (!scaled || cairo_scaled_font_status(scaled) != CAIRO_STATUS_SUCCESS) {
        pango_glyph_string_free(glyphs);
        pango_item_free(item);
        return false;
    }
    PangoRectangle ink, logical;
    pango_glyph_string_extents(glyphs, item->analysis.font, &ink, &logical);
    // The line's top is the layout's origin; its baseline lies the ascent below, and a layout
    // adds it to the pen's position as it draws.
    int baseline = -logical.y;
    ink.y += baseline, logical.y = 0;
    SetExtents(s, ink, logical);
    s.run = new Run;
    Run& r = *s.run;
    r.text.assign(text, static_cast<size_t>(length));
    r.font = PANGO_FONT(g_object_ref(item->analysis.font));
    r.scaled = scaled;
    r.glyphs.reserve(static_cast<size_t>(glyphs->num_glyphs));
    for (int i = 0, x = 0; i < glyphs->num_glyphs; ++i) {
        const PangoGlyphInfo& g = glyphs->glyphs[i];
        r.glyphs.push_back({g.glyph, x + g.geometry.x_offset, baseline + g.geometry.y_offset, g.geometry.width, glyphs->log_clusters[i]});
        x += g.geometry.width;
    }
    cairo_font_extents_t fe;
    cairo_scaled_font_extents(scaled, &fe);
    double pad = 2 * std::max(fe.max_x_advance, fe.height);
    r.x0 = r.y0 = 1e9, r.x1 = r.y1 = -1e9;
    for (const Run::Glyph& g : r.glyphs) {
        r.x0 = std::min(r.x0, g.dx / double(PANGO_SCALE) - pad), r.x1 = std::max(r.x1, g.dx / double(PANGO_SCALE) + pad);
        r.y0 = std::min(r.y0, g.dy / double(PANGO_SCALE) - pad), r.y1 = std::max(r.y1, g.dy / double(PANGO_SCALE) + pad);
    }
    PangoGlyphItem run{item, glyphs, 0, 0, 0};
    PangoGlyphItemIter it;
    for (bool more = pango_glyph_item_iter_init_start(&it, &run, r.text.c_str()); more; more = pango_glyph_item_iter_next_cluster(&it))
        r.clusters.push_back(cairo_text_cluster_t{it.end_index - it.start_index, it.end_glyph - it.start_glyph});
    pango_glyph_string_free(glyphs);
    pango_item_free(item);
    return true;
}

// A clip wider than the ink by this much (points) leaves every pixel as it is.
constexpr double kInkMargin = 1.5;

// What a page item may paint, in points, widened by the antialiasing margin; empty when it
// paints nothing.
struct Box {
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool empty = true;
    bool Meets(const Box& o) const { return !empty && !o.empty && x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
};

Box Around(double x0, double y0, double x1, double y1, double pad) {
    pad += kInkMargin;
    return Box{std::min(x0, x1) - pad, std::min(y0, y1) - pad, std::max(x0, x1) + pad, std::max(y0, y1) + pad, false};
}

// Plain lines drawn at the pen as pango's renderer draws a glyph item, without its setting up.
// Consecutive lines of one font and colour well inside the page (points) go to cairo together,
// which writes them as it would one by one, in fewer operations; a line that may reach past
// the page's edge goes alone, for cairo cuts an operation at the edge by its whole extents.
// Likewise consecutive straight lines of one solid pen well inside the page, each far enough from
// the others that no pixel takes two of them, go as one path stroked once.
class Lines {
public:
    Lines(double width, double height) : width_(width), height_(height) {}

    // At the pen, placed after any segments waiting were drawn (drawing them moves it).
    void Add(cairo_t* cr, const Run& r, uint32_t color) {
        double x, y;
        cairo_get_current_point(cr, &x, &y);
        bool inside = x + r.x0 >= 0 && y + r.y0 >= 0 && x + r.x1 <= width_ && y + r.y1 <= height_;
        if (!glyphs_.empty() && (!inside || !inside_ || r.scaled != scaled_ || color != color_)) Flush(cr);
        scaled_ = r.scaled, color_ = color, inside_ = inside;
        for (const Run::Glyph& g : r.glyphs)
            glyphs_.push_back(cairo_glyph_t{g.index, x + double(g.dx) / PANGO_SCALE, g.dy == 0 ? y : y + double(g.dy) / PANGO_SCALE});
        text_ += r.text;
        clusters_.insert(clusters_.end(), r.clusters.begin(), r.clusters.end());
    }

    void AddSegment(cairo_t* cr, const LineItem& l) {
        FlushGlyphs(cr);
        Box box = Around(Pt(l.x1), Pt(l.y1), Pt(l.x2), Pt(l.y2), Pt(l.penWidth));
        bool alone = l.dotted || box.x0 < 0 || box.y0 < 0 || box.x1 > width_ || box.y1 > height_;
        bool joins = !alone && !segments_.empty() && l.color == segments_[0]->color && l.penWidth == segments_[0]->penWidth &&
                     std::none_of(boxes_.begin(), boxes_.end(), [&](const Box& b) { return b.Meets(box); });
        if (!joins) FlushSegments(cr);
        segments_.push_back(&l), boxes_.push_back(box);
        if (alone) FlushSegments(cr);
    }

    // What waits is drawn (the items it came from live until then).
    void Flush(cairo_t* cr) {
        FlushSegments(cr);
        FlushGlyphs(cr);
    }

    void FlushGlyphs(cairo_t* cr) {
        if (glyphs_.empty()) return;
        SetColor(cr, color_);
        cairo_save(cr);
        cairo_set_scaled_font(cr, scaled_);
        if (cairo_surface_has_show_text_glyphs(cairo_get_target(cr)))
            cairo_show_text_glyphs(cr, text_.data(), static_cast<int>(text_.size()), glyphs_.data(), static_cast<int>(glyphs_.size()),
                                   clusters_.data(), static_cast<int>(clusters_.size()), cairo_text_cluster_flags_t(0));
        else
            cairo_show_glyphs(cr, glyphs_.data(), static_cast<int>(glyphs_.size()));
        cairo_restore(cr);
        glyphs_.clear(), text_.clear(), clusters_.clear();
    }

    void FlushSegments(cairo_t* cr) {
        if (segments_.empty()) return;
        const LineItem& pen = *segments_[0];
        cairo_save(cr);
        SetColor(cr, pen.color);
        cairo_set_line_width(cr, Pt(pen.penWidth));
        if (pen.dotted) {
            double dash[] = {1.0, 2.0};
            cairo_set_dash(cr, dash, 2, 0);
        }
        for (const LineItem* l : segments_) {
            cairo_move_to(cr, Pt(l->x1), Pt(l->y1));
            cairo_line_to(cr, Pt(l->x2), Pt(l->y2));
        }
        cairo_stroke(cr);
        cairo_restore(cr);
        segments_.clear(), boxes_.clear();
    }

private:
    double width_, height_;
    std::vector<const LineItem*> segments_;
    std::vector<Box> boxes_;
    bool inside_ = false;
    cairo_scaled_font_t* scaled_ = nullptr;
    uint32_t color_ = 0;
    std::vector<cairo_glyph_t> glyphs_;
    std::string text_;
    std::vector<cairo_text_cluster_t> clusters_;
};

// A plain line shaped as the layout shapes it, without the layout's line breaking and line
// building: false when the text needs the layout after all.
bool ShapeLine(PangoContext* ctx, const TextItem& t, Shaped& s) {
    const char* text = t.text.c_str();
    int length = static_cast<int>(t.text.size());
    PangoItem* item = ItemizeLine(ctx, t.font, text, length);
    if (!item) return false;
    PangoGlyphString* glyphs = ShapeRun(ctx, item->analysis, text, length);
    if (!glyphs) {
        pango_item_free(item);
        return false;
    }
    return SetRun(s, item, glyphs, text, length);
}

bool SameGlyph(const PangoGlyphInfo& a, const PangoGlyphInfo& b) {
    return a.glyph == b.glyph && a.geometry.width == b.geometry.width && a.geometry.x_offset == b.geometry.x_offset &&
           a.geometry.y_offset == b.geometry.y_offset && a.attr.is_cluster_start == b.attr.is_cluster_start;
}

// Lays plain lines of Latin out from their characters, each shaped once in the line's font and
// script: a character's glyphs are what they are alone, but for the kerning its right-hand
// neighbour gives its advance, as each pair of neighbours shaped once shows (a pair that joins
// or moves the second sends the line to pango). Names and values new to a page are mostly
// characters seen before.
class LineShaper {
public:
    LineShaper() = default;
    LineShaper(const LineShaper&) = delete;
    LineShaper& operator=(const LineShaper&) = delete;
    ~LineShaper() {
        for (auto& [k, style] : styles_)
            if (style.item) pango_item_free(style.item);
    }

    // False when the line takes a script other than Latin, a character the font lacks or a pair
    // that kerns or joins: pango shapes it whole then.
    bool Shape(PangoContext* ctx, const TextItem& t, Shaped& s) {
        const char* text = t.text.c_str();
        int length = static_cast<int>(t.text.size());
        chars_.clear();
        bool latin = false;
        for (const char* c = text; *c; c = g_utf8_next_char(c)) {
            gunichar u = g_utf8_get_char(c);
            GUnicodeScript script = g_unichar_get_script(u);
            if (script == G_UNICODE_SCRIPT_LATIN)
                latin = true;
            else if (script != G_UNICODE_SCRIPT_COMMON)
                return false;
            chars_.push_back(u);
        }
        if (chars_.empty()) return false;
        Style& style = StyleOf(ctx, t.font, latin);
        if (!style.item) return false;
        size_t glyphs = 0;
        parts_.assign(chars_.size(), nullptr);
        for (size_t i = 0; i < chars_.size(); ++i) {
            if (!(parts_[i] = CharOf(ctx, style, chars_[i]))) return false;
            if (i > 0 && !(parts_[i - 1] = Before(ctx, style, chars_[i - 1], chars_[i]))) return false;
            glyphs += parts_[i]->size();
        }
        PangoGlyphString* run = pango_glyph_string_new();
        pango_glyph_string_set_size(run, static_cast<gint>(glyphs));
        int n = 0;
        size_t i = 0;
        for (const char* c = text; *c; c = g_utf8_next_char(c), ++i)
            for (const PangoGlyphInfo& g : *parts_[i]) {
                run->glyphs[n] = g;
                run->log_clusters[n++] = static_cast<int>(c - text);
            }
        PangoItem* item = pango_item_copy(style.item);
        item->offset = 0, item->length = length, item->num_chars = static_cast<int>(chars_.size());
        if (!SetRun(s, item, run, text, length)) return false;
        s.fromChars = true;
        return true;
    }

private:
    using Glyphs = std::vector<PangoGlyphInfo>;
    struct Style {
        PangoItem* item = nullptr;  // how a line of the font and script itemizes
        std::unordered_map<gunichar, Glyphs> chars;  // empty when the character needs pango
        std::unordered_map<uint64_t, Glyphs> pairs;  // the first's glyphs before the second, if they stay apart
    };

    Style& StyleOf(PangoContext* ctx, const Font& f, bool latin) {
        key_.assign(f.family);
        key_ += '\0';
        key_.append(reinterpret_cast<const char*>(&f.size), sizeof f.size);
        char flags[3] = {char(f.bold), char(f.italic), char(latin)};
        key_.append(flags, sizeof flags);
        auto [it, added] = styles_.try_emplace(key_);
        if (added) it->second.item = ItemizeLine(ctx, f, latin ? "a" : "0", 1);
        return it->second;
    }

    const Glyphs* CharOf(PangoContext* ctx, Style& style, gunichar u) {
        auto it = style.chars.find(u);
        if (it == style.chars.end()) {
            Glyphs g;
            char bytes[8];
            int n = g_unichar_to_utf8(u, bytes);
            // A character the font lacks takes a fallback font in a layout.
            if (pango_font_has_char(style.item->analysis.font, u))
                if (PangoGlyphString* run = ShapeRun(ctx, style.item->analysis, bytes, n)) {
                    g.assign(run->glyphs, run->glyphs + run->num_glyphs);
                    pango_glyph_string_free(run);
                }
            it = style.chars.emplace(u, std::move(g)).first;
        }
        return it->second.empty() ? nullptr : &it->second;
    }

    // The first character's glyphs as they stand before the second, which keeps its own;
    // nullptr when the two join or the second moves.
    const Glyphs* Before(PangoContext* ctx, Style& style, gunichar a, gunichar b) {
        uint64_t key = uint64_t(a) << 32 | b;
        auto it = style.pairs.find(key);
        if (it == style.pairs.end()) {
            const Glyphs& ga = style.chars.find(a)->second;
            const Glyphs& gb = style.chars.find(b)->second;
            char bytes[16];
            int na = g_unichar_to_utf8(a, bytes);
            int n = na + g_unichar_to_utf8(b, bytes + na);
            Glyphs first;
            if (PangoGlyphString* run = ShapeRun(ctx, style.item->analysis, bytes, n)) {
                bool ok = run->num_glyphs == static_cast<int>(ga.size() + gb.size());
                for (int i = 0; ok && i < run->num_glyphs; ++i) {
                    size_t k = static_cast<size_t>(i);
                    const PangoGlyphInfo& g = run->glyphs[i];
                    if (k < ga.size())  // kerning may move this one
                        ok = g.glyph == ga[k].glyph && g.attr.is_cluster_start == ga[k].attr.is_cluster_start && run->log_clusters[i] == 0;
                    else
                        ok = SameGlyph(g, gb[k - ga.size()]) && run->log_clusters[i] == na;
                }
                if (ok) first.assign(run->glyphs, run->glyphs + ga.size());
                pango_glyph_string_free(run);
            }
            it = style.pairs.emplace(key, std::move(first)).first;
        }
        return it->second.empty() ? nullptr : &it->second;
    }

    std::unordered_map<std::string, Style> styles_;
    std::vector<gunichar> chars_;
    std::vector<const Glyphs*> parts_;  // each character's glyphs in the line
    std::string key_;
};

// The text shaped; lines, when given, lays plain lines out from their characters.
Shaped Shape(PangoContext* ctx, const TextItem& t, LineShaper* lines) {
    Shaped s;
    if (lines && PlainLine(t) && (lines->Shape(ctx, t, s) || ShapeLine(ctx, t, s))) return s;
    s.layout = NovoLayout(ctx, t);
    if (t.font.underline) {
        PangoAttrList* attrs = pango_attr_list_new();
        pango_attr_list_insert(attrs, pango_attr_underline_new(PANGO_UNDERLINE_SINGLE));
        pango_layout_set_attributes(s.layout, attrs);
        pango_attr_list_unref(attrs);
    }
    if (t.width > 0 && t.wordWrap) {
        pango_layout_set_width(s.layout, static_cast<int>(Pt(t.width) * PANGO_SCALE));
        pango_layout_set_wrap(s.layout, PANGO_WRAP_WORD_CHAR);
        pango_layout_set_alignment(s.layout, t.alignment == Alignment::Center  ? PANGO_ALIGN_CENTER
                                             : t.alignment == Alignment::Right ? PANGO_ALIGN_RIGHT
                                                                               : PANGO_ALIGN_LEFT);
    }
    PangoRectangle ink, logical;
    pango_layout_get_extents(s.layout, &ink, &logical);
    SetExtents(s, ink, logical);
    return s;
}

// Where a text box draws: its origin and, for one aligned line, the box it is cut at.
struct TextPlace {
    double x = 0, y = 0;
    bool clip = false;
    double clipX = 0, clipY = 0, clipW = 0, clipH = 0;
};

// keepEveryCut false leaves out a cut that would not touch the text's ink.
TextPlace Place(const TextItem& t, const Shaped& s, bool keepEveryCut) {
    TextPlace p;
    p.x = Pt(t.x), p.y = Pt(t.y);
    if (t.width > 0 && !t.wordWrap) {
        // One line aligned in its box; a text longer than the box is cut at the box.
        double boxW = Pt(t.width);
        p.x += t.alignment == Alignment::Center ? (boxW - s.width) / 2 : t.alignment == Alignment::Right ? boxW - s.width : 0;
        p.clipX = Pt(t.x), p.clipY = Pt(t.y) - 2, p.clipW = boxW, p.clipH = std::max(Pt(t.height), s.height) + 4;
        double x0 = p.x + s.inkX, y0 = p.y + s.inkY;
        p.clip = keepEveryCut || (s.inkW > 0 && (x0 - kInkMargin < p.clipX || y0 - kInkMargin < p.clipY ||
                                x0 + s.inkW + kInkMargin > p.clipX + p.clipW || y0 + s.inkH + kInkMargin > p.clipY + p.clipH));
    }
    return p;
}

// A plain line that is not cut waits in lines, to be drawn with its neighbours.
void ShowText(cairo_t* cr, const TextItem& t, const Shaped& s, const TextPlace& p, Lines& lines) {
    if (s.run && !p.clip) {
        cairo_move_to(cr, p.x, p.y);
        lines.Add(cr, *s.run, t.font.color);
        return;
    }
    lines.Flush(cr);
    if (p.clip) {
        cairo_save(cr);
        cairo_rectangle(cr, p.clipX, p.clipY, p.clipW, p.clipH);
        cairo_clip(cr);
    }
    cairo_move_to(cr, p.x, p.y);
    if (s.run) {
        lines.Add(cr, *s.run, t.font.color);
        lines.Flush(cr);
    } else {
        SetColor(cr, t.font.color);
        pango_cairo_show_layout(cr, s.layout);
    }
    if (p.clip) cairo_restore(cr);
}

// Shapes texts for the pages of one document. With reuse on, each distinct text is shaped
// once: a report or a run of slips repeats most of its captions and many of its values.
class Shaper {
public:
    explicit Shaper(bool reuse) : reuse_(reuse) {}
    bool Reuses() const { return reuse_; }
    ~Shaper() {
        EndPage();
        Clear(current_);
        Clear(previous_);
        if (ctx_) g_object_unref(ctx_);
    }
    Shaper(const Shaper&) = delete;
    Shaper& operator=(const Shaper&) = delete;

    // The text context for drawing on cr; sizes are points, so it runs at 72 per inch. The
    // contexts of every page of a PDF are alike, so with reuse one serves the whole document.
    void Begin(cairo_t* cr) {
        if (ctx_ && reuse_) return;
        EndPage();
        Clear(current_);
        Clear(previous_);
        if (ctx_) g_object_unref(ctx_);
        ctx_ = pango_cairo_create_context(cr);
        pango_cairo_context_set_resolution(ctx_, 72);
    }

    // The shaped text; its layout lives until EndPage at least.
    Shaped Get(const TextItem& t) {
        if (!reuse_) {
            page_.push_back(Shape(ctx_, t, nullptr));
            return page_.back();
        }
        Key(t, key_);
        if (auto it = current_.find(key_); it != current_.end()) return it->second;
        if (auto it = previous_.find(key_); it != previous_.end()) {
            auto node = previous_.extract(it);
            return current_.insert(std::move(node)).position->second;
        }
        return current_.emplace(key_, Shape(ctx_, t, &lines_)).first->second;
    }

    // Two generations keep the memory flat over any number of pages: at a page's end, once
    // the texts in use are many, the ones not seen since the last turn are dropped.
    void EndPage() {
        for (Shaped& s : page_) Release(s);
        page_.clear();
        if (current_.size() < kGeneration) return;
        Clear(previous_);
        previous_.swap(current_);
    }

private:
    using Map = std::unordered_map<std::string, Shaped>;
    static constexpr size_t kGeneration = 2048;

    // The text and what else its layout depends on: the font, and the box only when it wraps.
    static void Key(const TextItem& t, std::string& k) {
        const Font& f = t.font;
        bool wrap = t.width > 0 && t.wordWrap;
        double width = wrap ? t.width : 0.0;
        char flags[4] = {char(f.bold), char(f.italic), char(f.underline), char(wrap ? static_cast<int>(t.alignment) + 1 : 0)};
        k.assign(t.text);
        k += '\0';
        k += f.family;
        k += '\0';
        k.append(reinterpret_cast<const char*>(&f.size), sizeof f.size);
        k.append(reinterpret_cast<const char*>(&width), sizeof width);
        k.append(flags, sizeof flags);
    }

    static void Clear(Map& m) {
        for (auto& [k, s] : m) Release(s);
        m.clear();
    }

    bool reuse_;
    PangoContext* ctx_ = nullptr;
    Map current_, previous_;
    LineShaper lines_;
    std::vector<Shaped> page_;  // unshared texts of the page being drawn
    std::string key_;
};

void DrawBarcode(cairo_t* cr, const BarcodeItem& b) {
    BarcodeBars bars = EncodeBarcode(b.type, b.data);
    if (bars.width <= 0 || bars.height <= 0) return;
    double sx = Pt(b.width) / bars.width, sy = Pt(b.height) / bars.height;
    cairo_set_source_rgb(cr, 0, 0, 0);
    for (const auto& bar : bars.bars)
        cairo_rectangle(cr, Pt(b.x) + bar.x * sx, Pt(b.y) + bar.y * sy, bar.width * sx, bar.height * sy);
    cairo_fill(cr);
}

void DrawImage(cairo_t* cr, const ImageItem& im) {
    cairo_surface_t* s = DecodeImage(im.data);
    if (!s) return;  // an unreadable picture leaves its box empty, as an empty logo does
    double iw = cairo_image_surface_get_width(s), ih = cairo_image_surface_get_height(s);
    if (iw > 0 && ih > 0) {
        double bw = Pt(im.width), bh = Pt(im.height);
        double sx = bw / iw, sy = bh / ih;
        if (im.keepAspect) sx = sy = std::min(sx, sy);
        cairo_save(cr);
        cairo_translate(cr, Pt(im.x), Pt(im.y));
        cairo_scale(cr, sx, sy);
        cairo_set_source_surface(cr, s, 0, 0);
        cairo_paint(cr);
        cairo_restore(cr);
    }
    cairo_surface_destroy(s);
}

// Draws one item; a text comes shaped (by the shaper that says whether to keep needless cuts).
// The plain lines held in lines are drawn before anything else is.
void DrawItem(cairo_t* cr, const Shaper& shaper, const Item& item, const Shaped& shaped, Lines& lines) {
    const auto* t = std::get_if<TextItem>(&item);
    if (t && t->text.empty()) return;
    if (t) {
        lines.FlushSegments(cr);
        ShowText(cr, *t, shaped, Place(*t, shaped, !shaper.Reuses()), lines);
        return;
    }
    if (const auto* l = std::get_if<LineItem>(&item)) {
        lines.AddSegment(cr, *l);
        return;
    }
    lines.Flush(cr);
    if (const auto* r = std::get_if<RectItem>(&item)) {
        cairo_save(cr);
        cairo_rectangle(cr, Pt(r->x), Pt(r->y), Pt(r->width), Pt(r->height));
        if (r->filled) {
            SetColor(cr, r->fillColor);
            cairo_fill_preserve(cr);
        }
        if (r->penWidth > 0) {
            SetColor(cr, r->color);
            cairo_set_line_width(cr, Pt(r->penWidth));
            cairo_stroke(cr);
        }
        cairo_new_path(cr);
        cairo_restore(cr);
    } else if (const auto* im = std::get_if<ImageItem>(&item)) {
        DrawImage(cr, *im);
    } else if (const auto* b = std::get_if<BarcodeItem>(&item)) {
        DrawBarcode(cr, *b);
    }
}

Shaped ShapeItem(Shaper& shaper, const Item& item) {
    const auto* t = std::get_if<TextItem>(&item);
    return t && !t->text.empty() ? shaper.Get(*t) : Shaped{};
}

void DrawItems(cairo_t* cr, Shaper& shaper, const std::vector<Item>& items) {
    Lines lines(0, 0);  // each by itself
    for (const Item& item : items) DrawItem(cr, shaper, item, ShapeItem(shaper, item), lines);
    lines.Flush(cr);
    shaper.EndPage();
}

void DrawPage(cairo_t* cr, const Page& page) {
    Shaper shaper(false);
    shaper.Begin(cr);
    DrawItems(cr, shaper, page.items);
}

cairo_surface_t* PageImage(const Page& page, double dpi) {
    int w = static_cast<int>(page.width / kMmPerInch * dpi + 0.5);
    int h = static_cast<int>(page.height / kMmPerInch * dpi + 0.5);
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, std::max(w, 1), std::max(h, 1));
    cairo_t* cr = cairo_create(s);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    cairo_scale(cr, dpi / 72.0, dpi / 72.0);
    DrawPage(cr, page);
    cairo_destroy(cr);
    cairo_surface_flush(s);
    return s;
}

cairo_status_t WriteBytes(void* closure, const unsigned char* data, unsigned int length) {
    auto* out = static_cast<std::vector<unsigned char>*>(closure);
    out->insert(out->end(), data, data + length);
    return CAIRO_STATUS_SUCCESS;
}

Box PaintBox(const Item& item, const Shaped& s) {
    if (const auto* t = std::get_if<TextItem>(&item)) {
        if (t->text.empty()) return {};
        TextPlace p = Place(*t, s, false);
        Box b = Around(p.x + s.inkX, p.y + s.inkY, p.x + s.inkX + s.inkW, p.y + s.inkY + s.inkH, 0);
        if (t->font.underline)  // the line may run past the glyphs' ink
            b = Around(std::min(p.x, p.x + s.inkX), std::min(p.y, p.y + s.inkY), std::max(p.x + s.width, p.x + s.inkX + s.inkW),
                       std::max(p.y + s.height, p.y + s.inkY + s.inkH), 0);
        if (s.inkW <= 0 && !t->font.underline) return {};
        if (p.clip) {
            b.x0 = std::max(b.x0, p.clipX - kInkMargin), b.y0 = std::max(b.y0, p.clipY - kInkMargin);
            b.x1 = std::min(b.x1, p.clipX + p.clipW + kInkMargin), b.y1 = std::min(b.y1, p.clipY + p.clipH + kInkMargin);
        }
        return b;
    }
    if (const auto* l = std::get_if<LineItem>(&item))
        return Around(Pt(l->x1), Pt(l->y1), Pt(l->x2), Pt(l->y2), Pt(l->penWidth));
    if (const auto* r = std::get_if<RectItem>(&item))
        return Around(Pt(r->x), Pt(r->y), Pt(r->x + r->width), Pt(r->y + r->height), Pt(r->penWidth));
    if (const auto* im = std::get_if<ImageItem>(&item))
        return Around(Pt(im->x), Pt(im->y), Pt(im->x + im->width), Pt(im->y + im->height), 0);
    const auto& b = std::get<BarcodeItem>(item);
    return Around(Pt(b.x), Pt(b.y), Pt(b.x + b.width), Pt(b.y + b.height), 0);
}

size_t ItemHash(const Item& item) {
    auto mix = [](size_t h, size_t v) { return h ^ (v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2)); };
    auto pos = [&](size_t h, double a, double b) { return mix(mix(h, std::hash<double>{}(a)), std::hash<double>{}(b)); };
    size_t h = item.index();
    std::visit(
        [&](const auto& it) {
            using T = std::decay_t<decltype(it)>;
            if constexpr (std::is_same_v<T, LineItem>) {
                h = pos(pos(h, it.x1, it.y1), it.x2, it.y2);
            } else {
                h = pos(pos(h, it.x, it.y), it.width, it.height);
                if constexpr (std::is_same_v<T, TextItem>) h = mix(h, std::hash<std::string>{}(it.text));
                if constexpr (std::is_same_v<T, BarcodeItem>) h = mix(h, std::hash<std::string>{}(it.data));
            }
        },
        item);
    return h;
}

// Items that consecutive pages share, drawn once into a recording that each page paints whole
// (the PDF holds it once): a slip's frame and captions, a report's page header.
struct Frame {
    std::vector<Item> items;
    std::vector<size_t> hashes;
    double width = 0, height = 0;
    cairo_surface_t* drawing = nullptr;
    Frame() = default;
    Frame(const Frame&) = delete;
    Frame& operator=(const Frame&) = delete;
    ~Frame() {
        if (drawing) cairo_surface_destroy(drawing);
    }
};

// Marks the page items a frame's items match, in order; false when some frame item is missing.
bool Match(const Frame& f, const Page& page, const std::vector<size_t>& ph, std::vector<char>& in) {
    in.assign(page.items.size(), 0);
    size_t i = 0;
    for (size_t j = 0; j < f.items.size(); ++j) {
        while (i < page.items.size() && !(ph[i] == f.hashes[j] && page.items[i] == f.items[j])) ++i;
        if (i == page.items.size()) return false;
        in[i++] = 1;
    }
    return true;
}

// Past this many item pairs the comparison of two pages is not worth its time.
constexpr size_t kMaxCompare = 1u << 20;

// Marks the page items of a longest common subsequence with the other items.
size_t Common(const std::vector<Item>& other, const std::vector<size_t>& oh, const Page& page,
              const std::vector<size_t>& ph, std::vector<char>& in) {
    in.assign(page.items.size(), 0);
    size_t n = other.size(), m = page.items.size();
    if (n == 0 || m == 0 || n * m > kMaxCompare) return 0;
    auto same = [&](size_t a, size_t b) { return oh[a] == ph[b] && other[a] == page.items[b]; };
    std::vector<uint32_t> len((n + 1) * (m + 1), 0);
    auto at = [&](size_t a, size_t b) -> uint32_t& { return len[a * (m + 1) + b]; };
    for (size_t a = n; a-- > 0;)
        for (size_t b = m; b-- > 0;) at(a, b) = same(a, b) ? at(a + 1, b + 1) + 1 : std::max(at(a + 1, b), at(a, b + 1));
    size_t a = 0, b = 0, count = 0;
    while (a < n && b < m) {
        if (same(a, b)) {
            in[b] = 1, ++a, ++b, ++count;
        } else if (at(a + 1, b) >= at(a, b + 1)) {
            ++a;
        } else {
            ++b;
        }
    }
    return count;
}

// How many hashes two sorted lists have in common.
size_t Alike(const std::vector<size_t>& a, const std::vector<size_t>& b) {
    size_t i = 0, j = 0, n = 0;
    while (i < a.size() && j < b.size()) {
        if (a[i] < b[j]) {
            ++i;
        } else if (b[j] < a[i]) {
            ++j;
        } else {
            ++i, ++j, ++n;
        }
    }
    return n;
}

// Drawing the frame first must not change what covers what: a marked item that some earlier
// unmarked item may touch is drawn in its turn instead. Returns whether every mark was kept.
bool KeepOrder(const std::vector<Box>& boxes, std::vector<char>& in) {
    bool all = true;
    std::vector<const Box*> before;
    for (size_t i = 0; i < in.size(); ++i) {
        if (in[i]) {
            for (const Box* b : before)
                if (b->Meets(boxes[i])) {
                    in[i] = 0, all = false;
                    break;
                }
        }
        if (!in[i] && !boxes[i].empty) before.push_back(&boxes[i]);
    }
    return all;
}

// The glyphs of a layout's run, from the origin of its line.
void AddGlyphs(LaidOutLine& out, PangoGlyphString* glyphs, int x, int baseline) {
    for (int i = 0; i < glyphs->num_glyphs; ++i) {
        const PangoGlyphInfo& g = glyphs->glyphs[i];
        out.glyphs.push_back({g.glyph, x + g.geometry.x_offset, baseline + g.geometry.y_offset, g.geometry.width,
                              glyphs->log_clusters[i]});
        x += g.geometry.width;
    }
}

}  // namespace render_pdf

using namespace render_pdf;

struct PdfSink::Impl {
    cairo_surface_t* surface = nullptr;
    bool plain = false;
    std::unique_ptr<Shaper> shaper;
    // The last frames made, most recently used first: a run of slips of several banks
    // alternates between their layouts.
    std::vector<std::unique_ptr<Frame>> frames;
    // The last pages drawn, with their items' hashes, to find what a new page shares with them.
    struct Recent {
        Page page;
        std::vector<size_t> hashes, sorted;
    };
    std::deque<Recent> recent;

    // A shared part with fewer items saves less than its recording costs.
    static constexpr size_t kMinFrame = 4;
    static constexpr size_t kMaxFrames = 16, kRecent = 8;
    // Values that happen to repeat on a few pages make frames that the next page breaks; past
    // this many frames no more are made and a page takes the best one it fits.
    static constexpr size_t kMaxRecorded = 64;
    size_t recorded = 0;

    ~Impl() { Reset(); }

    void Reset() {
        frames.clear();
        recent.clear();
        recorded = 0;
        shaper.reset();
    }

    Frame* Record(const Page& page, const std::vector<size_t>& ph, const std::vector<Shaped>& shaped,
                  const std::vector<char>& in) {
        auto f = std::make_unique<Frame>();
        for (size_t i = 0; i < in.size(); ++i)
            if (in[i]) f->items.push_back(page.items[i]), f->hashes.push_back(ph[i]);
        f->width = page.width, f->height = page.height;
        cairo_rectangle_t extents{0, 0, Pt(page.width), Pt(page.height)};
        f->drawing = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, &extents);
        cairo_t* rc = cairo_create(f->drawing);
        Lines lines(Pt(page.width), Pt(page.height));
        for (size_t i = 0; i < in.size(); ++i)
            if (in[i]) DrawItem(rc, *shaper, page.items[i], shaped[i], lines);
        lines.Flush(rc);
        cairo_destroy(rc);
        frames.insert(frames.begin(), std::move(f));
        ++recorded;
        if (frames.size() > kMaxFrames) frames.pop_back();
        return frames.front().get();
    }

    // The frame this page is drawn on, with its items marked; nullptr when none fits.
    Frame* Pick(const Page& page, const std::vector<size_t>& ph, const std::vector<Shaped>& shaped,
                const std::vector<Box>& boxes, std::vector<char>& in) {
        auto sameSize = [&](double w, double h) { return w == page.width && h == page.height; };
        auto marked = [](const std::vector<char>& m) { return static_cast<size_t>(std::count(m.begin(), m.end(), 1)); };
        Frame* pick = nullptr;
        std::vector<char> mark;
        for (auto& f : frames)
            if (sameSize(f->width, f->height) && (!pick || f->items.size() > pick->items.size()) &&
                Match(*f, page, ph, mark) && KeepOrder(boxes, mark))
                pick = f.get(), in = mark;
        if (recorded >= kMaxRecorded) return pick ? Use(pick) : nullptr;

        // A larger shared part: a frame that keeps most of its items on this page shrinks to
        // them, or a new one starts from what this page shares with a recent page.
        std::vector<char> best;
        size_t bestCount = 0;
        auto consider = [&](std::vector<char>& m) {
            KeepOrder(boxes, m);
            if (size_t n = marked(m); n > bestCount) bestCount = n, best = m;
        };
        if (!pick)
            for (auto& f : frames)
                if (sameSize(f->width, f->height) && Common(f->items, f->hashes, page, ph, mark) * 4 >= f->items.size() * 3)
                    consider(mark);
        std::vector<size_t> sorted = ph;
        std::sort(sorted.begin(), sorted.end());
        size_t enough = pick ? pick->items.size() + pick->items.size() / 10 : 0;
        for (const Recent& r : recent) {
            // The items two pages have alike bound what they share in order; most pages of a
            // report share little beyond the frame they have.
            if (!sameSize(r.page.width, r.page.height) || Alike(r.sorted, sorted) <= std::max(bestCount, enough)) continue;
            if (Common(r.page.items, r.hashes, page, ph, mark) > bestCount) consider(mark);
        }
        if (pick && bestCount <= enough) return Use(pick);
        if (bestCount < kMinFrame) return nullptr;
        in = best;
        return Record(page, ph, shaped, in);
    }

    Frame* Use(Frame* f) {
        auto it = std::find_if(frames.begin(), frames.end(), [&](const auto& p) { return p.get() == f; });
        std::rotate(frames.begin(), it, it + 1);
        return f;
    }

    void Remember(Page page, std::vector<size_t> hashes) {
        std::vector<size_t> sorted = hashes;
        std::sort(sorted.begin(), sorted.end());
        recent.push_front(Recent{std::move(page), std::move(hashes), std::move(sorted)});
        if (recent.size() > kRecent) recent.pop_back();
    }

    // Draws the page; returns its items' hashes (none when plain).
    std::vector<size_t> Draw(cairo_t* cr, const Page& page) {
        shaper->Begin(cr);
        if (plain) {
            DrawItems(cr, *shaper, page.items);
            return {};
        }
        size_t n = page.items.size();
        std::vector<size_t> ph(n);
        std::vector<Shaped> shaped(n);
        std::vector<Box> boxes(n);
        for (size_t i = 0; i < n; ++i) {
            ph[i] = ItemHash(page.items[i]);
            shaped[i] = ShapeItem(*shaper, page.items[i]);
            boxes[i] = PaintBox(page.items[i], shaped[i]);
        }
        std::vector<char> in;
        Frame* frame = Pick(page, ph, shaped, boxes, in);
        if (frame) {
            cairo_set_source_surface(cr, frame->drawing, 0, 0);
            cairo_paint(cr);
        }
        Lines lines(Pt(page.width), Pt(page.height));
        for (size_t i = 0; i < n; ++i)
            if (!frame || !in[i]) DrawItem(cr, *shaper, page.items[i], shaped[i], lines);
        lines.Flush(cr);
        shaper->EndPage();
        return ph;
    }
};

PdfSink::PdfSink(std::string path, bool plain) : impl_(std::make_unique<Impl>()), path_(std::move(path)) {
    impl_->plain = plain;
}

PdfSink::~PdfSink() {
    impl_->Reset();
    if (impl_->surface) cairo_surface_destroy(impl_->surface);
}

// Each page's stream takes zlib's buffers and frees them; at the default threshold the top
// of the heap goes back to the system after every page and faults in again on the next
// (a twentieth of a run of slips). Set once for the process: at most this much stays mapped.
static void KeepHeapTop() {
#ifdef __GLIBC__
    static std::once_flag once;
    std::call_once(once, [] { mallopt(M_TRIM_THRESHOLD, 4 << 20); });
#endif
}

void PdfSink::BeginDocument(const std::string& title) {
    KeepHeapTop();
    impl_->Reset();
    if (impl_->surface) cairo_surface_destroy(impl_->surface);
    impl_->surface = cairo_pdf_surface_create(path_.c_str(), Pt(210), Pt(297));
    if (cairo_surface_status(impl_->surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(impl_->surface);
        impl_->surface = nullptr;
        throw core::Exception("Não foi possível criar o arquivo " + path_);
    }
    if (!title.empty()) cairo_pdf_surface_set_metadata(impl_->surface, CAIRO_PDF_METADATA_TITLE, title.c_str());
    impl_->shaper = std::make_unique<Shaper>(!impl_->plain);
    pages_ = 0;
}

void PdfSink::AddPage(Page page) {
    if (!impl_->surface) BeginDocument("");
    cairo_pdf_surface_set_size(impl_->surface, Pt(page.width), Pt(page.height));
    cairo_t* cr = cairo_create(impl_->surface);
    std::vector<size_t> hashes = impl_->Draw(cr, page);
    cairo_show_page(cr);
    cairo_destroy(cr);
    if (!impl_->plain) impl_->Remember(std::move(page), std::move(hashes));
    ++pages_;
}

void PdfSink::EndDocument() {
    if (!impl_->surface) BeginDocument("");
    if (pages_ == 0) {
        // A PDF needs a page; an empty report gives one blank page.
        cairo_t* cr = cairo_create(impl_->surface);
        cairo_show_page(cr);
        cairo_destroy(cr);
    }
    cairo_surface_finish(impl_->surface);
    cairo_status_t st = cairo_surface_status(impl_->surface);
    cairo_surface_destroy(impl_->surface);
    impl_->surface = nullptr;
    impl_->Reset();
    if (st != CAIRO_STATUS_SUCCESS) throw core::Exception("Erro ao gravar o arquivo " + path_);
}

LaidOutLine LayOutLine(const TextItem& t, bool quick) {
    cairo_surface_t* surface = cairo_pdf_surface_create_for_stream(nullptr, nullptr, 100, 100);
    cairo_t* cr = cairo_create(surface);
    LaidOutLine out;
    {
        Shaper shaper(quick);
        shaper.Begin(cr);
        Shaped s = shaper.Get(t);
        if (s.run) {
            out.way = s.fromChars ? LaidOutLine::Way::Characters : LaidOutLine::Way::Run;
            for (const Run::Glyph& g : s.run->glyphs)
                out.glyphs.push_back({static_cast<uint32_t>(g.index), g.dx, g.dy, g.advance, g.byte});
        } else {
            PangoLayoutIter* it = pango_layout_get_iter(s.layout);
            do {
                auto* run = pango_layout_iter_get_run_readonly(it);
                PangoRectangle logical;
                pango_layout_iter_get_run_extents(it, nullptr, &logical);
                if (run) AddGlyphs(out, run->glyphs, logical.x, pango_layout_iter_get_baseline(it));
            } while (pango_layout_iter_next_run(it));
            pango_layout_iter_free(it);
        }
        out.width = s.width, out.height = s.height;
        out.inkX = s.inkX, out.inkY = s.inkY, out.inkW = s.inkW, out.inkH = s.inkH;
    }
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    return out;
}

std::vector<std::string> WrapText(const std::string& text, const Font& font, double widthMm) {
    std::vector<std::string> linhas;
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 1, 1);
    cairo_t* cr = cairo_create(s);
    PangoContext* ctx = pango_cairo_create_context(cr);
    pango_cairo_context_set_resolution(ctx, 72);
    TextItem t;
    t.text = text;
    t.font = font;
    PangoLayout* layout = NovoLayout(ctx, t);
    pango_layout_set_width(layout, static_cast<int>(Pt(widthMm) * PANGO_SCALE));
    pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
    const char* base = pango_layout_get_text(layout);
    for (int i = 0; i < pango_layout_get_line_count(layout); ++i) {
        PangoLayoutLine* l = pango_layout_get_line_readonly(layout, i);
        std::string linha(base + l->start_index, static_cast<size_t>(l->length));
        // The blank a line was broken at belongs to no line.
        while (!linha.empty() && linha.back() == ' ') linha.pop_back();
        linhas.push_back(linha);
    }
    g_object_unref(layout);
    g_object_unref(ctx);
    cairo_destroy(cr);
    cairo_surface_destroy(s);
    return linhas;
}

void RenderPdf(const Document& doc, const std::string& path) {
    PdfSink sink(path);
    sink.BeginDocument(doc.Title);
    for (const Page& p : doc.Pages) sink.AddPage(p);
    sink.EndDocument();
}

std::string PrintDocument(const Document& doc) {
    static std::atomic<unsigned> counter{0};
    std::string path = os::TempFolder() + "orvex-print-" + std::to_string(::getpid()) + "-" + std::to_string(++counter) + ".pdf";
    RenderPdf(doc, path);
    PendingJob job;
    os::ShellPrint(path);
    return path;
}

void RenderPng(const Page& page, const std::string& path, double dpi) {
    cairo_surface_t* s = PageImage(page, dpi);
    cairo_status_t st = cairo_surface_write_to_png(s, path.c_str());
    cairo_surface_destroy(s);
    if (st != CAIRO_STATUS_SUCCESS) throw core::Exception("Erro ao gravar o arquivo " + path);
}

std::vector<uint32_t> RenderPixels(const Page& page, double dpi, int& width, int& height) {
    cairo_surface_t* s = PageImage(page, dpi);
    width = cairo_image_surface_get_width(s);
    height = cairo_image_surface_get_height(s);
    int stride = cairo_image_surface_get_stride(s);
    const unsigned char* data = cairo_image_surface_get_data(s);
    std::vector<uint32_t> out(static_cast<size_t>(width) * static_cast<size_t>(height));
    for (int y = 0; y < height; ++y)
        std::memcpy(&out[static_cast<size_t>(y) * static_cast<size_t>(width)], data + static_cast<size_t>(y) * static_cast<size_t>(stride),
                    static_cast<size_t>(width) * 4);
    cairo_surface_destroy(s);
    for (uint32_t& p : out) p &= 0xFFFFFF;
    return out;
}

std::vector<unsigned char> RenderPngBytes(const Page& page, double dpi) {
    cairo_surface_t* s = PageImage(page, dpi);
    std::vector<unsigned char> out;
    cairo_surface_write_to_png_stream(s, WriteBytes, &out);
    cairo_surface_destroy(s);
    return out;
}

}  // namespace print
