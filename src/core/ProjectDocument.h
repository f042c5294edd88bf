// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The open project as one object: its record, Lumora's own data, the file it lives in and
// what this copy of the program knows about it (unsaved, read-only, outdoor, its lock). The
// windows, the dialogs' callers, the commands, printing and export are handed it.

#include "core/CostCalculation.h"
#include "core/FileLock.h"
#include "core/FileStamp.h"
#include "core/MessageBox.h"
#include "core/ProjectData.h"
#include "core/ProjectRecord.h"
#include "core/SessionState.h"

#include <memory>

namespace lumora {

class ProjectDocument {
public:
    ProjectDocument() = default;
    ProjectDocument(const ProjectDocument&) = delete;
    ProjectDocument& operator=(const ProjectDocument&) = delete;

    ProjectRecord& record() { return record_; }
    const ProjectRecord& record() const { return record_; }
    ProjectData& data() { return data_; }
    const ProjectData& data() const { return data_; }
    SessionState& state() { return state_; }
    const SessionState& state() const { return state_; }

    // Reads `path` into the record and the data; false (everything as it was) when the file is
    // no project file, with the reason in `whyNot`. A block of Lumora's that cannot be used, or
    // one of a later version, leaves the record read and says so in `notice`, once.
    bool read(const QString& path, QString* notice = nullptr, QString* whyNot = nullptr);
    // Writes the record and the data to `path` in one atomic save (IoError on failure, the file
    // as it was) and stamps what was written.
    void write(const QString& path);
    // The bytes a save writes: the record, then the block (none when there is no data).
    QByteArray fileImage() const;

    // A new project: no data yet and nothing kept from a file.
    void clearData();

    // The lives the calculation uses in place of the record's.
    LampLifeOverrides lampLives() const { return lampLifeOverrides(record_, data_); }
    // The annuity calculation over the record with the data's lives.
    bool calculate(IMessageBox& messages) { return calculateCosts(record_, messages, lampLives()); }

    // What the file held when it was read or last written.
    const FileStamp& stamp() const { return stamp_; }
    void setStamp(const FileStamp& stamp) { stamp_ = stamp; }
    // The lock this copy holds on the file, if any.
    FileLock* lock() const { return lock_.get(); }
    void setLock(std::unique_ptr<FileLock> lock) { lock_ = std::move(lock); }
    std::unique_ptr<FileLock> takeLock() { return std::move(lock_); }

private:
    ProjectRecord record_;
    ProjectData data_;
    // A block of a later version, written back as it was read; none otherwise.
    QByteArray keptBlock_;
    SessionState state_;
    FileStamp stamp_;
    std::unique_ptr<FileLock> lock_;
};

} // namespace lumora
