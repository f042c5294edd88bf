// SPDX-License-Identifier: GPL-3.0-or-later
// Decoding the splash picture: our libjpeg wrapper against QImage (Qt's JPEG plugin), each in a
// fresh process, as at start-up. Prints microseconds of the first decode (plugin loading
// included) and the median of later ones.
//   splash_decode own|qt PICTURE.jpg
#include "app/JpegDecoder.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <algorithm>
#include <cstdio>
#include <vector>

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    if (argc != 3)
        return 64;
    const bool own = qstrcmp(argv[1], "own") == 0;
    QFile file(QString::fromLocal8Bit(argv[2]));
    if (!file.open(QIODevice::ReadOnly))
        return 2;
    const QByteArray data = file.readAll();
    auto decode = [&] {
        return own ? lumora::decodeJpeg(data).image : QImage::fromData(data, "JPG");
    };
    QElapsedTimer timer;
    timer.start();
    const QImage first = decode();
    const qint64 firstNs = timer.nsecsElapsed();
    if (first.isNull())
        return 1;
    std::vector<qint64> later;
    for (int i = 0; i < 31; ++i) {
        timer.restart();
        decode();
        later.push_back(timer.nsecsElapsed());
    }
    std::nth_element(later.begin(), later.begin() + 15, later.end());
    std::printf("%s %lld %lld\n", own ? "own" : "qt", firstNs / 1000, later[15] / 1000);
    return 0;
}
