// SPDX-License-Identifier: GPL-3.0-or-later
// A record followed by arbitrary bytes, read as a project file with Lumora's own data: a block
// that is read writes back to a block that reads the same, a later version's block goes back as
// it came, and the record always opens and calculates with the data's light source lives.
#include "FuzzSupport.h"
#include "core/Leni.h"
#include "core/LightOutput.h"
#include "core/ProjectDocument.h"

#include <cstring>

using namespace lumora;

namespace {

class SilentMessages : public IMessageBox {
public:
    void showMessage(const QString&) override {}
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The first byte picks the record's system count, so that system numbers in the block are
    // in range often enough, and with its high bit asks for the block's checksum to be made
    // right, so that the checks behind it are reached; the rest is the tail after the record.
    if (size < 1)
        return 0;
    ProjectRecord rec;
    rec.header().setSystNo(1 + (data[0] & 0x7F) % kMaxSystems);
    rec.header().setAltNo(1);
    rec.header().setCalcMethod(1);
    QByteArray tail(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    const QByteArray signature = QByteArrayLiteral("LUMORA-DATA 1\n");
    if ((data[0] & 0x80) && tail.startsWith(signature)) {
        const qsizetype crcAt = tail.lastIndexOf("\nCRC32 ");
        const QByteArray json =
            tail.mid(signature.size(), crcAt < signature.size() ? -1 : crcAt - signature.size());
        tail = signature + json + "\nCRC32 " +
               QByteArray::number(crc32Of(json), 16).toUpper().rightJustified(8, '0') + '\n';
    }
    QByteArray file(reinterpret_cast<const char*>(rec.bytes().data()), kProjectRecordSize);
    file += tail;

    ProjectDocument doc;
    QString notice, why;
    if (!fuzz::readAsFile(reinterpret_cast<const std::uint8_t*>(file.constData()),
                          std::size_t(file.size()),
                          [&](const QString& path) { return doc.read(path, &notice, &why); }))
        std::abort(); // a whole record always opens, whatever follows it
    if (doc.record() != rec)
        std::abort();

    const DataBlockReading again =
        readDataBlock(doc.fileImage().mid(kProjectRecordSize), rec.header().SystNo());
    if (doc.data().isEmpty() && again.kind == DataBlockReading::Kind::Read)
        std::abort(); // nothing to keep writes no block
    if (!doc.data().isEmpty() &&
        (again.kind != DataBlockReading::Kind::Read || !(again.data == doc.data())))
        std::abort(); // what was read writes back to what reads the same

    // Every typed view of the data stays within what the checks let through.
    for (int i = 1; i <= rec.header().SystNo(); ++i) {
        if (const auto life = doc.data().lampLife(i); life && (*life <= 65535 || *life > 1000000))
            std::abort();
        systemFlux(doc.record(), i, doc.data().light(i));
        systemLeni(doc.record(), i, doc.data().room(i));
    }
    SilentMessages messages;
    try {
        doc.calculate(messages);
    } catch (const std::exception&) {
        // Arithmetic faults of a zero record end the calculation as they would in the program.
    }
    return 0;
}
