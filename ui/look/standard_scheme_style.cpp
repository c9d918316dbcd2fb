// SPDX-License-Identifier: MIT
#include "ui/look/standard_scheme_style.h"

#include <QImage>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QWidget>

#include <functional>

namespace ui::detail {

namespace {

// The parts of a control that are edges, frames and flat faces alone, with no text or
// picture in them.
bool isEdge(QStyle::PrimitiveElement element) {
    switch (element) {
    case QStyle::PE_Frame:
    case QStyle::PE_FrameDefaultButton:
    case QStyle::PE_FrameFocusRect:
    case QStyle::PE_FrameLineEdit:
    case QStyle::PE_FrameMenu:
    case QStyle::PE_FrameButtonBevel:
    case QStyle::PE_FrameButtonTool:
    case QStyle::PE_FrameWindow:
    case QStyle::PE_FrameGroupBox:
    case QStyle::PE_PanelButtonCommand:
    case QStyle::PE_PanelButtonBevel:
    case QStyle::PE_PanelButtonTool:
    case QStyle::PE_PanelLineEdit:
    case QStyle::PE_PanelMenu:
    case QStyle::PE_PanelMenuBar:
        return true;
    default:
        return false;
    }
}

// True when the painter draws one logical pixel on one device pixel, moved at most. Its
// transform to the device holds the screen's scale as well as its own.
bool onDevicePixels(const QPainter& painter) {
    return painter.deviceTransform().type() <= QTransform::TxTranslate;
}

// Draws `draw`'s drawing of `area` once in logical pixels, on an image of its own, and lays
// that image over `area` pixel for pixel: at scale 2 each pixel of an edge is a square of
// two by two, at scale 1 the very pixels the Windows style draws. The toolkit's own
// drawing would keep every edge one device pixel thin at any scale.
void drawInLogicalPixels(QPainter& painter, const QRect& area,
                         const std::function<void(QPainter&)>& draw) {
    if (area.isEmpty()) {
        return;
    }
    QImage logical(area.size(), QImage::Format_ARGB32_Premultiplied);
    logical.fill(Qt::transparent);
    {
        QPainter onImage(&logical);
        onImage.translate(-area.topLeft());
        draw(onImage);
    }
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(area, logical);
    painter.restore();
}

class StandardSchemeStyle : public QProxyStyle {
  public:
    explicit StandardSchemeStyle(QStyle* windows) : QProxyStyle(windows) {}

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        if (!isEdge(element) || onDevicePixels(*painter)) {
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            return;
        }
        drawInLogicalPixels(*painter, option->rect, [&](QPainter& onImage) {
            QProxyStyle::drawPrimitive(element, option, &onImage, widget);
        });
    }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
        if (!item || onDevicePixels(*painter)) {
            QProxyStyle::drawControl(element, option, painter, widget);
            return;
        }
        if (element == CE_MenuItem && item->menuItemType == QStyleOptionMenuItem::Separator) {
            // A separator is a sunken line and nothing else.
            drawInLogicalPixels(*painter, option->rect, [&](QPainter& onImage) {
                QProxyStyle::drawControl(element, option, &onImage, widget);
            });
            return;
        }
        if (element == CE_MenuBarItem) {
            drawMenuBarItem(*item, *painter, widget);
            return;
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }

  private:
    // A menu bar's item: its face, and the 3-D edge around it while its list is open, in
    // logical pixels; then its caption over them, at the place the Windows style gives it.
    void drawMenuBarItem(const QStyleOptionMenuItem& item, QPainter& painter,
                         const QWidget* widget) const {
        QStyleOptionMenuItem face = item;
        face.text.clear();
        face.icon = QIcon();
        drawInLogicalPixels(painter, item.rect, [&](QPainter& onImage) {
            QProxyStyle::drawControl(CE_MenuBarItem, &face, &onImage, widget);
        });
        QStyleOptionMenuItem caption = item;
        caption.state &= ~(State_Selected | State_HasFocus | State_Sunken);
        caption.palette.setBrush(QPalette::Button, Qt::transparent);
        if ((item.state & State_Selected) && (item.state & State_Sunken)) {
            caption.rect.translate(pixelMetric(PM_ButtonShiftHorizontal, &item, widget),
                                   pixelMetric(PM_ButtonShiftVertical, &item, widget));
        }
        QProxyStyle::drawControl(CE_MenuBarItem, &caption, &painter, widget);
    }
};

} // namespace

// Qt builds the Windows style on every platform; should it be missing all the same, the
// widgets keep the desktop's style.
QStyle* makeStandardSchemeStyle() {
    QStyle* windows = QStyleFactory::create("Windows");
    if (!windows) {
        return nullptr;
    }
    return new StandardSchemeStyle(windows);
}

void drawInStandardScheme(QWidget& widget) {
    QStyle* style = makeStandardSchemeStyle();
    if (!style) {
        return;
    }
    style->setParent(&widget);
    widget.setStyle(style);
}

} // namespace ui::detail
