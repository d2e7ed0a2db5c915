#pragma once

#include <QByteArray>
#include <QMap>

namespace Trainer {

// A font table being written: numbers big-endian, as font files hold them.
class FontTable
{
public:
    FontTable &u8(int value);
    FontTable &u16(int value);
    FontTable &u32(quint32 value);
    FontTable &bytes(const QByteArray &data);
    // Overwrites a 16-bit number written before.
    void setU16(qsizetype at, int value);

    qsizetype size() const { return m_data.size(); }
    const QByteArray &data() const { return m_data; }

private:
    QByteArray m_data;
};

// A big-endian number read from a font table; 0 past its end.
int readU16(const QByteArray &table, qsizetype at);
int readI16(const QByteArray &table, qsizetype at);
quint32 readU32(const QByteArray &table, qsizetype at);

// A TrueType font file holding the tables given by their tags. The head table's checksum
// adjustment is filled in.
QByteArray fontFile(const QMap<QByteArray, QByteArray> &tables);

} // namespace Trainer
