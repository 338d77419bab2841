/*
 * Builds a new QFont from the stored request at each call, leaving the size to Qt when the height
 * is 0.
 */
#include "platform/font.h"

#include <QFont>

#include <cstdlib>

QFont CFont::ToQFont() const {
    QFont font(QString::fromUtf8(m_request.face));
    if (m_request.height != 0) font.setPixelSize(std::abs(m_request.height));
    font.setWeight(QFont::Weight(m_request.weight));
    if (m_request.fixedPitch) {
        font.setFixedPitch(true);
        font.setStyleHint(QFont::TypeWriter);
    }
    return font;
}
