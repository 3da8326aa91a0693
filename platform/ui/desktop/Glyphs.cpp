#include "platform/ui/desktop/Glyphs.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygonF>

namespace ui::desktop {

namespace {

constexpr int kSize = 16;
const QColor kInk(0x20, 0x20, 0x20);
const QColor kAdd(0x1a, 0x8a, 0x2e);
const QColor kDelete(0xc0, 0x20, 0x20);
const QColor kFolder(0xe0, 0xb0, 0x40);

// A triangle pointing left (dir -1) or right (dir 1) with its tip at x.
void Arrow(QPainter& p, double x, int dir) {
    const double back = x - dir * 6.0;
    p.setBrush(kInk);
    p.setPen(Qt::NoPen);
    p.drawPolygon(QPolygonF{{QPointF(x, 8), QPointF(back, 2.5), QPointF(back, 13.5)}});
}

void Bar(QPainter& p, double x) { p.fillRect(QRectF(x, 2.5, 2, 11), kInk); }

void Box(QPainter& p, bool ticked) {
    p.setPen(QPen(kInk, 1.2));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(2.5, 2.5, 11, 11));
    if (!ticked) return;
    p.setPen(QPen(kAdd, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(QPolygonF{{QPointF(4.5, 8), QPointF(7, 10.5), QPointF(11.5, 5)}});
}

void Magnifier(QPainter& p) {
    p.setPen(QPen(kInk, 1.6));
    p.setBrush(QColor(0xcf, 0xe4, 0xf7));
    p.drawEllipse(QRectF(2, 2, 8, 8));
    p.setPen(QPen(kInk, 2.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(9.5, 9.5), QPointF(13.5, 13.5));
}

void Cross(QPainter& p, const QColor& colour, bool vertical) {
    p.setPen(QPen(colour, 2.6, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(2.5, 8), QPointF(13.5, 8));
    if (vertical) p.drawLine(QPointF(8, 2.5), QPointF(8, 13.5));
}

void Pencil(QPainter& p) {
    p.setPen(QPen(kInk, 1));
    p.setBrush(QColor(0xf0, 0xc0, 0x30));
    p.drawPolygon(QPolygonF{{QPointF(11, 2), QPointF(14, 5), QPointF(5, 14), QPointF(2, 14), QPointF(2, 11)}});
}

void Play(QPainter& p) {
    p.setPen(QPen(kInk, 1));
    p.setBrush(kAdd);
    p.drawPolygon(QPolygonF{{QPointF(3.5, 2), QPointF(13.5, 8), QPointF(3.5, 14)}});
}

void Folder(QPainter& p) {
    p.setPen(QPen(kInk, 1));
    p.setBrush(kFolder);
    p.drawPolygon(QPolygonF{{QPointF(1.5, 4), QPointF(6, 4), QPointF(7.5, 5.5), QPointF(14.5, 5.5),
                             QPointF(14.5, 13.5), QPointF(1.5, 13.5)}});
}

void Paint(QPainter& p, ButtonGlyph g) {
    using G = ButtonGlyph;
    switch (g) {
        case G::glSearch: Magnifier(p); break;
        case G::glAdd: Cross(p, kAdd, true); break;
        case G::glDelete: Cross(p, kDelete, false); break;
        case G::glEdit: Pencil(p); break;
        case G::glOpen: Folder(p); break;
        case G::glFirst:
            Bar(p, 3);
            Arrow(p, 5.5, -1);
            break;
        case G::glPrior: Arrow(p, 5, -1); break;
        case G::glNext: Arrow(p, 11, 1); break;
        case G::glLast:
            Arrow(p, 10.5, 1);
            Bar(p, 11);
            break;
        case G::glSelectAll: Box(p, true); break;
        case G::glSelectNone: Box(p, false); break;
        case G::glInvert:
            Box(p, false);
            p.fillRect(QRectF(3, 3, 5, 10), kInk);
            break;
        case G::glRun: Play(p); break;
        case G::glNone: break;
    }
}

}  // namespace

QIcon GlyphIcon(ButtonGlyph glyph) {
    if (glyph == ButtonGlyph::glNone) return {};
    QPixmap pixmap(kSize, kSize);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    Paint(p, glyph);
    p.end();
    return QIcon(pixmap);
}

}  // namespace ui::desktop
