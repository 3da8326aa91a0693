#include "platform/print/Render.h"

#include <cairo-pdf.h>
#include <cairo.h>
#include <jpeglib.h>
#include <pango/pangocairo.h>

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <csetjmp>
#include <cstring>

#include "platform/core/Errors.h"
#include "platform/os/Os.h"
#include "platform/print/Barcode.h"

namespace print {

namespace {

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

PangoLayout* NovoLayout(PangoContext* ctx, const TextItem& t) {
    PangoLayout* layout = pango_layout_new(ctx);
    PangoFontDescription* fd = pango_font_description_new();
    pango_font_description_set_family(fd, t.font.family.c_str());
    pango_font_description_set_size(fd, static_cast<gint>(t.font.size * PANGO_SCALE));
    pango_font_description_set_weight(fd, t.font.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_style(fd, t.font.italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
    pango_layout_set_font_description(layout, fd);
    pango_font_description_free(fd);
    pango_layout_set_text(layout, t.text.c_str(), -1);
    return layout;
}

void DrawText(cairo_t* cr, PangoContext* ctx, const TextItem& t) {
    if (t.text.empty()) return;
    PangoLayout* layout = NovoLayout(ctx, t);
    if (t.font.underline) {
        PangoAttrList* attrs = pango_attr_list_new();
        pango_attr_list_insert(attrs, pango_attr_underline_new(PANGO_UNDERLINE_SINGLE));
        pango_layout_set_attributes(layout, attrs);
        pango_attr_list_unref(attrs);
    }
    cairo_save(cr);
    if (t.width > 0 && t.wordWrap) {
        pango_layout_set_width(layout, static_cast<int>(Pt(t.width) * PANGO_SCALE));
        pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
        pango_layout_set_alignment(layout, t.alignment == Alignment::Center  ? PANGO_ALIGN_CENTER
                                           : t.alignment == Alignment::Right ? PANGO_ALIGN_RIGHT
                                                                             : PANGO_ALIGN_LEFT);
        cairo_move_to(cr, Pt(t.x), Pt(t.y));
    } else if (t.width > 0) {
        // One line aligned in its box; a text longer than the box is cut at the box.
        int w = 0, h = 0;
        pango_layout_get_size(layout, &w, &h);
        double textW = double(w) / PANGO_SCALE, boxW = Pt(t.width);
        double dx = t.alignment == Alignment::Center ? (boxW - textW) / 2 : t.alignment == Alignment::Right ? boxW - textW : 0;
        cairo_rectangle(cr, Pt(t.x), Pt(t.y) - 2, boxW, std::max(Pt(t.height), double(h) / PANGO_SCALE) + 4);
        cairo_clip(cr);
        cairo_move_to(cr, Pt(t.x) + dx, Pt(t.y));
    } else {
        cairo_move_to(cr, Pt(t.x), Pt(t.y));
    }
    SetColor(cr, t.font.color);
    pango_cairo_show_layout(cr, layout);
    cairo_restore(cr);
    g_object_unref(layout);
}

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

void DrawPage(cairo_t* cr, const Page& page) {
    // One text context per page; sizes are points, so the context runs at 72 per inch.
    PangoContext* ctx = pango_cairo_create_context(cr);
    pango_cairo_context_set_resolution(ctx, 72);
    for (const Item& item : page.items) {
        if (const auto* t = std::get_if<TextItem>(&item)) {
            DrawText(cr, ctx, *t);
        } else if (const auto* l = std::get_if<LineItem>(&item)) {
            cairo_save(cr);
            SetColor(cr, l->color);
            cairo_set_line_width(cr, Pt(l->penWidth));
            if (l->dotted) {
                double dash[] = {1.0, 2.0};
                cairo_set_dash(cr, dash, 2, 0);
            }
            cairo_move_to(cr, Pt(l->x1), Pt(l->y1));
            cairo_line_to(cr, Pt(l->x2), Pt(l->y2));
            cairo_stroke(cr);
            cairo_restore(cr);
        } else if (const auto* r = std::get_if<RectItem>(&item)) {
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
    g_object_unref(ctx);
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

}  // namespace

struct PdfSink::Impl {
    cairo_surface_t* surface = nullptr;
};

PdfSink::PdfSink(std::string path) : impl_(std::make_unique<Impl>()), path_(std::move(path)) {}

PdfSink::~PdfSink() {
    if (impl_->surface) cairo_surface_destroy(impl_->surface);
}

void PdfSink::BeginDocument(const std::string& title) {
    if (impl_->surface) cairo_surface_destroy(impl_->surface);
    impl_->surface = cairo_pdf_surface_create(path_.c_str(), Pt(210), Pt(297));
    if (cairo_surface_status(impl_->surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(impl_->surface);
        impl_->surface = nullptr;
        throw core::Exception("Não foi possível criar o arquivo " + path_);
    }
    if (!title.empty()) cairo_pdf_surface_set_metadata(impl_->surface, CAIRO_PDF_METADATA_TITLE, title.c_str());
    pages_ = 0;
}

void PdfSink::AddPage(Page page) {
    if (!impl_->surface) BeginDocument("");
    cairo_pdf_surface_set_size(impl_->surface, Pt(page.width), Pt(page.height));
    cairo_t* cr = cairo_create(impl_->surface);
    DrawPage(cr, page);
    cairo_show_page(cr);
    cairo_destroy(cr);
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
    if (st != CAIRO_STATUS_SUCCESS) throw core::Exception("Erro ao gravar o arquivo " + path_);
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
