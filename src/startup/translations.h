#pragma once

#include <string>

namespace verakel {

// The teachers' tools speak the desktop's language (LANGUAGE, LC_ALL,
// LC_MESSAGES, LANG, as Qt's uiLanguages reads them) where there is a
// language file for it, else English. Qt's own texts (its dialogs'
// buttons) come with Qt's language files.

// The folder of the language files beside a program: installed
// (share/games/verakel/translations) or in the build (translations beside
// the programs).
std::string TranslationsFolderBeside(const std::string& programFolder);

// Puts the language files for the desktop's language to work for the
// texts of plain C++ (Tr), read the first time a text is asked for, and
// for Qt's tr() once an application exists
// (InstallTranslationsInApplication). Needs no application, so that --help
// speaks the language too.
void LoadTranslations(const std::string& programFolder);
void InstallTranslationsInApplication();

}  // namespace verakel
