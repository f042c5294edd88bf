// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/HelpTopics.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>

// Resources in a static library must be registered by hand: nothing else references them.
static void initHelpResources() {
    // The macro declares a function at the scope where it is used, so this wrapper has to stay
    // outside the namespace.
    Q_INIT_RESOURCE(help);
}

namespace lumora::platform {

namespace {

// One row of the mapping. The file is spelled exactly as in helpTopics(), since titles and search
// go by that name, and in plain ASCII or Latin-1, since it is read that way.
struct ContextTopic {
    int context;
    const char* file;
};

// Menu items, dialogs and result windows to their topic. Several contexts share a topic
// where one page explains them together.
constexpr ContextTopic kContexts[] = {
    {1, "beskrivning.html"},
    {2, "handledning.html"},
    {5, "snabbtangenter.html"},
    {6, "berakningsmodell.html"},
    {11, "arkiv.html"},
    {12, "arkiv.html"},
    {14, "arkiv.html"},
    {15, "arkiv.html"},
    {16, "arkiv.html"},
    {17, "utskrift.html"},
    {18, "utskrift.html"},
    {19, "arkiv.html"},
    {24, "redigera.html"},
    {25, "redigera.html"},
    {26, "redigera.html"},
    {31, "fonster.html"},
    {32, "fonster.html"},
    {33, "resultattabell.html"},
    {34, "stapeldiagram.html"},
    {36, "armaturinfo.html"},
    {37, "armaturinfo.html"},
    {41, "installningar.html"},
    {42, "installningar.html"},
    {43, "installningar.html"},
    {45, "standardvarden.html"},
    {46, "ljuskalledatabas.html"},
    {51, "innehall.html"},
    {52, "beskrivning.html"},
    {53, "handledning.html"},
    {54, "snabbtangenter.html"},
    {55, "beskrivning.html"},
    {100, "projekt.html"},
    {200, "system.html"},
    {250, "utomhus.html"},
    {260, "ljusdata.html"},
    {270, "rum.html"},
    {300, "standardvarden.html"},
    {400, "ljuskalledatabas.html"},
    {500, "utskrift.html"},
    {600, "alternativ.html"},
    {700, "ljuskallval.html"},
    {901, "resultattabell.html"},
    {902, "stapeldiagram.html"},
    {903, "armaturinfo.html"},
    {35, "livscykel.html"},
    {904, "livscykel.html"},
    {905, "forhandsgranska.html"},
};

// Turns the four entities handled here into characters; others stay as written.
QString decodeEntities(QString text) {
    text.replace(QStringLiteral("&nbsp;"), QStringLiteral(" "));
    text.replace(QStringLiteral("&lt;"), QStringLiteral("<"));
    text.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
    // Last on purpose: the text "&amp;lt;" becomes "&lt;" here and stays so. Done first, its
    // result would be decoded once more into "<".
    text.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    return text;
}

} // namespace

// Both statics are set up on the first call and kept for the life of the program, so the reference
// and its entries stay valid. The contents page must stay first, as helpTopicForContext() falls
// back on the front entry.
const std::vector<HelpTopic>& helpTopics() {
    // A static's initializer runs once, so the resources are registered on the first call only;
    // the comma expression merely supplies a value to store.
    static const bool registered = (initHelpResources(), true);
    (void)registered;
    static const std::vector<HelpTopic> topics = {
        {"innehall.html", QStringLiteral("Innehåll")},
        {"beskrivning.html", QStringLiteral("Beskrivning av Lumora")},
        {"handledning.html", QStringLiteral("Användarhandledning")},
        {"snabbtangenter.html", QStringLiteral("Snabbtangenter")},
        {"berakningsmodell.html", QStringLiteral("Beräkningsmodell")},
        {"arkiv.html", QStringLiteral("Menyn Arkiv")},
        {"redigera.html", QStringLiteral("Menyn Redigera")},
        {"installningar.html", QStringLiteral("Menyn Inställningar")},
        {"fonster.html", QStringLiteral("Menyn Fönster")},
        {"projekt.html", QStringLiteral("Projektbeskrivning")},
        {"alternativ.html", QStringLiteral("Beskrivning av alternativ")},
        {"system.html", QStringLiteral("Inmatning av kalkylförutsättningar")},
        {"utomhus.html", QStringLiteral("Kalkyl för utomhusbelysning")},
        {"ljusdata.html", QStringLiteral("Ljusdata")},
        {"rum.html", QStringLiteral("Rum och styrning")},
        {"ljuskallval.html", QStringLiteral("Välj ljuskälla")},
        {"ljuskalledatabas.html", QStringLiteral("Ljuskälledatabasen")},
        {"standardvarden.html", QStringLiteral("Standardvärden")},
        {"resultattabell.html", QStringLiteral("Resultat i tabellform")},
        {"stapeldiagram.html", QStringLiteral("Resultat som stapeldiagram")},
        {"armaturinfo.html", QStringLiteral("Armaturinformation")},
        {"utskrift.html", QStringLiteral("Utskrift")},
        {"livscykel.html", QStringLiteral("Livscykelkostnad")},
        {"forhandsgranska.html", QStringLiteral("Förhandsgranska")},
    };
    return topics;
}

// A linear search where the first match wins, so a context number listed twice would use the
// earlier row. For example 901 gives resultattabell.html, while 999 has no row and gives
// innehall.html.
QString helpTopicForContext(int context) {
    for (const ContextTopic& c : kContexts)
        if (c.context == context)
            return QString::fromLatin1(c.file);
    return helpTopics().front().file;
}

// The qrc scheme is the URL form of the folder that helpTopicText() opens as ":/help/"; the two
// prefixes must change together.
QUrl helpTopicUrl(const QString& file) {
    return QUrl(QStringLiteral("qrc:/help/") + file);
}

QString helpTopicTitle(const QString& file) {
    for (const HelpTopic& t : helpTopics())
        if (t.file == file)
            return t.title;
    return {};
}

// Reads and strips a topic once, then answers from the cache, so a search over all topics costs
// file reading only the first time. The compiled-in pages do not change while the program runs, so
// entries need no renewal.
QString helpTopicText(const QString& file) {
    static QHash<QString, QString> cache;
    if (auto it = cache.constFind(file); it != cache.constEnd())
        return *it;
    // A caller may come here before anything else has asked for the list, and without the
    // registration the file below would not open.
    helpTopics(); // registers the resources
    QFile f(QStringLiteral(":/help/") + file);
    // A failed read is not cached, so the next call tries again.
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QString html = QString::fromUtf8(f.readAll());
    static const QRegularExpression head(QStringLiteral("<head>.*</head>"),
                                         QRegularExpression::DotMatchesEverythingOption |
                                             QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    // The head goes as a whole before the tags do; otherwise the text of its title element would
    // remain and be found by searches.
    html.remove(head);
    // A space, not nothing, keeps neighbours apart: "<td>Rum</td><td>Effekt</td>" must not become
    // "RumEffekt".
    html.replace(tag, QStringLiteral(" "));
    // Entities are decoded only after the tags are gone, so a written "&lt;b&gt;" survives as the
    // text "<b>". simplified() then reduces the runs of spaces left by the tags to one.
    const QString text = decodeEntities(html).simplified();
    cache.insert(file, text);
    return text;
}

// Each word is looked for as a substring on its own, so "lju rum" finds topics holding both parts
// anywhere, in any order.
QStringList searchHelp(const QString& words) {
    // Skipping empty parts makes a search of only spaces count as empty. An empty list must leave
    // early, as every topic would pass the test below.
    const QStringList wanted = words.split(u' ', Qt::SkipEmptyParts);
    QStringList found;
    if (wanted.isEmpty())
        return found;
    for (const HelpTopic& t : helpTopics()) {
        const QString text = helpTopicText(t.file);
        bool all = true;
        for (const QString& w : wanted)
            all = all && text.contains(w, Qt::CaseInsensitive);
        if (all)
            found.append(t.file);
    }
    return found;
}

} // namespace lumora::platform
