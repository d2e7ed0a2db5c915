/*
 * Writes and reads the big-endian numbers of TrueType tables and assembles font files. fontFile
 * lays out a header, then a directory with one 16-byte record per table, then the tables each
 * padded to four bytes. Finally it fills in the head table's checksum adjustment over the finished
 * file.
 */
#include "fontfile.h"

#include <QtEndian>

namespace Trainer {

namespace {

constexpr quint32 TrueTypeVersion = 0x00010000;
constexpr qsizetype HeaderSize = 12;
constexpr qsizetype RecordSize = 16;
// Where the head table keeps the number that makes the whole file's checksum come out right.
constexpr qsizetype ChecksumAdjustmentAt = 8;
constexpr quint32 ChecksumMagic = 0xB1B0AFBA;

QByteArray padded(QByteArray table)
{
    // Adds 0 to 3 zero bytes: a 13-byte table gets 3, and a 12-byte table gets none.
    table.append((4 - table.size() % 4) % 4, '\0');
    return table;
}

quint32 checksum(const QByteArray &data)
{
    // A short tail counts as if padded with zeros; the unsigned sum wraps on overflow.
    const QByteArray words = padded(data);
    quint32 sum = 0;
    for (qsizetype at = 0; at < words.size(); at += 4)
        sum += readU32(words, at);
    return sum;
}

void putU32(QByteArray &data, qsizetype at, quint32 value)
{
    qToBigEndian(value, data.data() + at);
}

} // namespace

FontTable &FontTable::u8(int value)
{
    m_data.append(char(quint8(value)));
    return *this;
}

FontTable &FontTable::u16(int value)
{
    m_data.append(char(quint8(value >> 8))).append(char(quint8(value)));
    return *this;
}

FontTable &FontTable::u32(quint32 value)
{
    return u16(int(value >> 16)).u16(int(value & 0xFFFF));
}

FontTable &FontTable::bytes(const QByteArray &data)
{
    m_data.append(data);
    return *this;
}

void FontTable::setU16(qsizetype at, int value)
{
    qToBigEndian(quint16(value), m_data.data() + at);
}

int readU16(const QByteArray &table, qsizetype at)
{
    return at + 2 <= table.size() ? qFromBigEndian<quint16>(table.constData() + at) : 0;
}

int readI16(const QByteArray &table, qsizetype at)
{
    return qint16(readU16(table, at));
}

quint32 readU32(const QByteArray &table, qsizetype at)
{
    return at + 4 <= table.size() ? qFromBigEndian<quint32>(table.constData() + at) : 0;
}

QByteArray fontFile(const QMap<QByteArray, QByteArray> &tables)
{
    const int count = int(tables.size());
    int power = 1;
    int log = 0;
    // power ends as the largest power of two not above count, and log as its exponent. With 5
    // tables, power 4 and log 2 give a search range of 64 and a range shift of 16.
    while (power * 2 <= count) {
        power *= 2;
        ++log;
    }
    FontTable header;
    header.u32(TrueTypeVersion).u16(count).u16(power * 16).u16(log).u16((count - power) * 16);

    // The tables follow the directory in its order, sorted by tag as readers expect.
    FontTable directory;
    QByteArray body;
    // The first table starts right after the header and directory: with 5 tables, at 12 + 5 * 16 =
    // 92.
    qsizetype offset = HeaderSize + count * RecordSize;
    qsizetype headAt = -1;
    for (auto table = tables.cbegin(); table != tables.cend(); ++table) {
        QByteArray data = table.value();
        if (table.key() == "head") {
            // The adjustment must be zero while the head table's own checksum and the whole file's
            // sum are taken.
            putU32(data, ChecksumAdjustmentAt, 0);
            headAt = offset + body.size();
        }
        directory.bytes(table.key())
            .u32(checksum(data))
            .u32(quint32(offset + body.size()))
            .u32(quint32(data.size()));
        body += padded(data);
    }
    QByteArray file = header.data() + directory.data() + body;
    if (headAt >= 0)
        putU32(file, headAt + ChecksumAdjustmentAt, ChecksumMagic - checksum(file));
    return file;
}

} // namespace Trainer
