#pragma once
// The shape of a text as far as its width goes: every digit made a zero.
// The fonts of the window have digits of one width (so that a changing
// number does not shift), so texts of one shape take the same room, and a
// measurement of one serves them all.
#include <QString>

inline QString KTTextShape(QString text) {
    for (QChar& c : text)
        if (c.isDigit())
            c = QLatin1Char('0');
    return text;
}
