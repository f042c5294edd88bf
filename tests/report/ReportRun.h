// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// lumora-report run in-process: its exit status and what it wrote to each stream.

#include "report/Report.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>
#include <gtest/gtest.h>
#include <sstream>
#include <string>

namespace lumora::reporttest {

struct Outcome {
    int code;
    std::string out, err;
    // Standard output read as one JSON object; a test fails when it is not one.
    QJsonObject json() const {
        QJsonParseError e;
        const auto doc = QJsonDocument::fromJson(QByteArray::fromStdString(out), &e);
        EXPECT_EQ(e.error, QJsonParseError::NoError) << out;
        EXPECT_TRUE(doc.isObject());
        return doc.object();
    }
};

inline Outcome run(const QStringList& args) {
    std::ostringstream out, err;
    const int code = report::runReport(args, out, err);
    return {code, out.str(), err.str()};
}

} // namespace lumora::reporttest
