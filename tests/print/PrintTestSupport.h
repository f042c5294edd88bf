// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A print device that records onto the recording surface and remembers where pages begin.

#include "platform/testing/RecordingSurface.h"
#include "print/PrintJob.h"

#include <string>
#include <vector>

namespace lumora::print::testing {

class RecordingDevice : public IPrintDevice {
public:
    void begin() override { ++begun; }
    int dpi() const override { return dots; }
    platform::IDrawSurface& surface() override { return paper; }
    void newPage() override {
        pageStarts.push_back(paper.ops.size());
        ++page;
    }
    int pageNumber() const override { return page; }
    void end() override { ++ended; }

    // The texts drawn on page n (1-based).
    std::vector<QString> texts(int n) const {
        const size_t from = pageStarts[static_cast<size_t>(n - 1)];
        const size_t to = static_cast<size_t>(n) < pageStarts.size()
                              ? pageStarts[static_cast<size_t>(n)]
                              : paper.ops.size();
        std::vector<QString> out;
        for (size_t i = from; i < to; ++i)
            if (paper.ops[i].kind == platform::DrawOp::Kind::TextOut)
                out.push_back(paper.ops[i].text);
        return out;
    }
    int pages() const { return static_cast<int>(pageStarts.size()); }

    platform::testing::RecordingSurface paper;
    std::vector<size_t> pageStarts{0};
    int page = 1;
    int dots = 300;
    int begun = 0, ended = 0;
};

// One operation a line, for comparing with a golden list.
inline std::string lines(const platform::DrawOps& ops) {
    return platform::toString(ops);
}

// The texts of an operation list, in order.
inline std::vector<std::string> textsOf(const platform::DrawOps& ops) {
    std::vector<std::string> out;
    for (const auto& op : ops)
        if (op.kind == platform::DrawOp::Kind::TextOut)
            out.push_back(op.toString());
    return out;
}

} // namespace lumora::print::testing
