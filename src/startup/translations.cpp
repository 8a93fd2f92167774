/*
 * Gives the game's texts in the desktop's language. LoadTranslations records the program folder
 * and hands Translated to InstallTranslator, and the files are read once, on the first request.
 * InstallTranslationsInApplication then gives the same translators to Qt. The order of Loaded is
 * the lookup order on both paths.
 */
#include "translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QString>
#include <QTranslator>
#include <filesystem>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "translate.h"

namespace verakel {

namespace {

// The loaded files, the first that knows a text giving it: the language's,
// then English's (its plural forms).
std::vector<std::unique_ptr<QTranslator>>& Loaded() {
    static std::vector<std::unique_ptr<QTranslator>> loaded;
    return loaded;
}

std::string& Folder() {
    static std::string folder;
    return folder;
}

// Reads the language files the first time a text is asked for: a program
// that shows none (the game, playing) never reads them.
void LoadFiles() {
    const QString folder = QString::fromStdString(TranslationsFolderBeside(Folder()));
    const QLocale locale;
    // Only files that load are kept, so when the language has no file, English is asked first.
    auto load = [](const QLocale& language, const QString& name, const QString& where) {
        auto translator = std::make_unique<QTranslator>();
        if (translator->load(language, name, QStringLiteral("_"), where)) {
            Loaded().push_back(std::move(translator));
        }
    };
    load(locale, QStringLiteral("verakel"), folder);
    // English is loaded after the language, so texts the language's file lacks still get English
    // plural forms; qtbase comes last, from Qt's own translations folder.
    load(QLocale(QLocale::English), QStringLiteral("verakel"), folder);
    load(locale, QStringLiteral("qtbase"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

void LoadNow() {
    static std::once_flag once;
    // call_once reads the files only once, even when Translated runs from several threads.
    std::call_once(once, LoadFiles);
}

std::string Translated(const char* context, const char* source, const char* disambiguation, int n) {
    LoadNow();
    for (const auto& translator : Loaded()) {
        QString text = translator->translate(context, source, disambiguation, n);
        if (!text.isEmpty()) {
            // A negative n means there is no count; with a count of 3, say, each %n becomes 3.
            if (n >= 0) {
                text.replace(QLatin1String("%n"), QString::number(n));
            }
            return text.toStdString();
        }
    }
    return {};
}

}  // namespace

std::string TranslationsFolderBeside(const std::string& programFolder) {
    namespace fs = std::filesystem;
    const fs::path program(programFolder);
    // Tried in order, and the first existing folder wins: for a program in /usr/games, the first
    // candidate resolves to /usr/share/games/verakel/translations. When none exists, the build's
    // translations path is returned even though it is missing.
    for (const fs::path& candidate :
         {program / "../share/games/verakel/translations",
          program / "../../../share/games/verakel/translations", program / "translations"}) {
        std::error_code error;
        if (fs::is_directory(candidate, error)) {
            return fs::weakly_canonical(candidate, error).string();
        }
    }
    return (program / "translations").string();
}

void LoadTranslations(const std::string& programFolder) {
    Folder() = programFolder;
    InstallTranslator(&Translated);
}

void InstallTranslationsInApplication() {
    static bool installed = false;
    if (std::exchange(installed, true)) {
        return;
    }
    LoadNow();
    // Installed last is asked first: the language's own file.
    for (auto it = Loaded().rbegin(); it != Loaded().rend(); ++it) {
        QCoreApplication::installTranslator(it->get());
    }
}

}  // namespace verakel
