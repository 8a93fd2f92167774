/*
 * Recognises words that teachers write about a quiz, in several languages: words naming a
 * question, its answer, a choice or a picture, words for true and false, and phrases asking for
 * several answers. IsTeacherWord picks the table for a kind and tests for an exact match with a
 * word the caller has already folded. AsksForSeveralAnswers folds a whole text itself and searches
 * it for any of the phrases. Every table is lower case with no blanks, so a word must be folded
 * the same way before it can match.
 */
#include "teacher_words.h"

#include <algorithm>
#include <array>
#include <string>

#include "answer_rule.h"

namespace verakel {

namespace {

// Each table lists its words folded: in lower case, without blanks.

constexpr std::string_view kQuestionWords[] = {
    // English, German, French
    "question", "questions", "questiontext", "item", "frage", "fragen", "fragetext", "aufgabe",
    "énoncé", "enonce", "intitulé",
    // Spanish, Italian, Dutch
    "pregunta", "preguntas", "enunciado", "domanda", "domande", "quesito", "vraag", "vragen",
    // Portuguese, Polish, Turkish
    "pergunta", "perguntas", "questão", "questao", "questões", "pytanie", "pytania", "soru",
    "sorular",
    // Vietnamese, Indonesian
    "câuhỏi", "cauhoi", "câu", "pertanyaan", "soal"};

// Several words here are also in kChoiceWords ("answer", "antwort", "réponse") or kTrueWords
// ("richtig", "juist"), so what a word means depends on the kind the caller asks about. Accented
// and plain spellings are listed separately ("lösung", "losung", "loesung") because lookup
// compares bytes exactly.
constexpr std::string_view kAnswerWords[] = {
    // English
    "answer", "answers", "correct", "correctanswer", "rightanswer", "right", "solution", "key",
    "answerkey", "rightchoice", "correctchoice", "correctoption", "correctresponse", "theanswer",
    "thecorrectanswer", "therightanswer", "ans",
    // German
    "antwort", "antworten", "lösung", "losung", "loesung", "lösungen", "loesungen", "richtig",
    "richtigeantwort", "korrekteantwort", "korrekt", "richtigeantworten", "lösungsbuchstabe",
    "richtigeoption", "richtigelösung", "dierichtigeantwort",
    // French
    "réponse", "reponse", "réponses", "bonneréponse", "bonnereponse", "réponsecorrecte",
    "reponsecorrecte", "bonne", "correcte", "réponsejuste", "reponsejuste", "labonneréponse",
    "solutions", "corrigé", "corrige",
    // Spanish
    "respuesta", "respuestas", "respuestacorrecta", "solución", "solucion", "correcta",
    "larespuestacorrecta", "clave", "soluciones",
    // Italian
    "risposta", "risposte", "rispostacorretta", "rispostaesatta", "rispostagiusta", "soluzione",
    "soluzioni", "corretta", "esatta", "giusta",
    // Dutch
    "antwoord", "antwoorden", "juisteantwoord", "correctantwoord", "goedantwoord", "goedeantwoord",
    "oplossing", "juist", "goed", "hetjuisteantwoord",
    // Polish
    "odpowiedź", "odpowiedz", "poprawnaodpowiedź", "poprawnaodpowiedz", "prawidłowaodpowiedź",
    "prawidlowaodpowiedz", "poprawna", "prawidłowa", "rozwiązanie", "rozwiazanie", "klucz",
    // Portuguese
    "resposta", "respostas", "respostacorreta", "respostacerta", "solução", "solucao", "correta",
    "certa", "gabarito", "arespostacorretaé",
    // Turkish
    "cevap", "cevaplar", "doğrucevap", "dogrucevap", "yanıt", "yanit", "cevapanahtarı",
    // Vietnamese
    "đápán", "dapan", "đápánđúng", "câutrảlời", "trảlời",
    // Indonesian
    "jawaban", "jawabanbenar", "kuncijawaban", "kunci"};

// Holds only singular forms, unlike the answer table, which also lists plurals such as "answers".
constexpr std::string_view kChoiceWords[] = {"choice",
                                             "option",
                                             "answer",
                                             "alternative",
                                             "distractor",
                                             "antwort",
                                             "antwortmöglichkeit",
                                             "möglichkeit",
                                             "auswahl",
                                             "auswahlmöglichkeit",
                                             "réponse",
                                             "reponse",
                                             "choix",
                                             "proposition",
                                             "respuesta",
                                             "opción",
                                             "opcion",
                                             "alternativa",
                                             "risposta",
                                             "opzione",
                                             "scelta",
                                             "antwoord",
                                             "keuze",
                                             "optie",
                                             "mogelijkheid",
                                             "odpowiedź",
                                             "odpowiedz",
                                             "wariant",
                                             "opcja",
                                             "resposta",
                                             "opção",
                                             "opcao",
                                             "seçenek",
                                             "secenek",
                                             "şık",
                                             "sik",
                                             "phươngán",
                                             "lựachọn",
                                             "pilihan",
                                             "opsi"};

constexpr std::string_view kPictureWords[] = {
    "picture",    "image",   "photo",  "pic",       "picturefile", "imagefile", "illustration",
    "bild",       "foto",    "grafik", "bilddatei", "imagen",      "immagine",  "figura",
    "afbeelding", "plaatje", "obraz",  "zdjęcie",   "obrazek",     "rysunek",   "imagem",
    "fotografia", "resim",   "görsel", "hìnhảnh",   "ảnh",         "gambar"};

constexpr std::string_view kTrueWords[] = {
    "true",   "yes", "wahr",  "richtig", "ja",    "vrai",       "oui",        "verdadero",
    "sí",     "si",  "vero",  "waar",    "juist", "verdadeiro", "verdadeira", "sim",
    "prawda", "tak", "doğru", "dogru",   "evet",  "đúng",       "benar",      "ya"};

// Short words such as "no", "non" and "nie" match only a whole folded word, because IsTeacherWord
// compares for equality and never searches inside a text.
constexpr std::string_view kFalseWords[] = {"false", "no",    "falsch", "nein", "faux",   "non",
                                            "falso", "falsa", "onwaar", "fout", "nee",    "não",
                                            "nao",   "fałsz", "falsz",  "nie",  "yanlış", "yanlis",
                                            "hayır", "sai",   "salah",  "tidak"};

// Phrases, folded, that ask for more than one answer.
constexpr std::string_view kSeveralAnswers[] = {
    // English
    "choose2", "choosetwo", "choose3", "choosethree", "select2", "selecttwo", "select3",
    "selectthree", "pick2", "picktwo", "marktwo", "tickthree", "ticktwo", "allthatapply",
    "morethanoneanswer", "morethanonecorrect", "twocorrectanswers", "threecorrectanswers",
    "multiplecorrectanswers",
    // German
    "zweiantworten", "dreiantworten", "mehrereantworten", "zweirichtige", "mehrererichtige",
    "kreuzezwei", "wählezwei", "wählensiezwei",
    // French
    "deuxréponses", "troisréponses", "plusieursréponses", "deuxbonnes", "plusieursbonnes",
    "choisissezdeux", "cochezdeux",
    // Spanish
    "dosrespuestas", "tresrespuestas", "variasrespuestas", "eligedos", "elijados", "seleccionedos",
    "seleccionados", "dosrespuestascorrectas",
    // Italian
    "duerisposte", "trerisposte", "piùrisposte", "sceglidue", "sceglieredue",
    // Dutch
    "tweeantwoorden", "drieantwoorden", "meerdereantwoorden", "kiestwee",
    // Portuguese
    "duasrespostas", "trêsrespostas", "váriasrespostas", "escolhaduas",
    // Polish
    "dwieodpowiedzi", "trzyodpowiedzi", "kilkaodpowiedzi", "wybierzdwie",
    // Turkish
    "ikicevap", "birdenfazladoğru", "birdenfazlacevap",
    // Vietnamese
    "chọnhai", "chọn2", "nhiềuđápán", "haiđápán",
    // Indonesian
    "duajawaban", "beberapajawaban", "pilihdua"};

// A linear scan with exact string_view equality; N is taken from the array, so a table needs no
// separate count.
template <std::size_t N>
bool OneOf(const std::string_view (&words)[N], std::string_view folded) {
    return std::find(std::begin(words), std::end(words), folded) != std::end(words);
}

}  // namespace

bool IsTeacherWord(TeacherWord kind, std::string_view folded) {
    // Empty folded text is never a teacher word, whatever the kind.
    if (folded.empty()) {
        return false;
    }
    switch (kind) {
        case TeacherWord::Question:
            return OneOf(kQuestionWords, folded);
        case TeacherWord::Answer:
            return OneOf(kAnswerWords, folded);
        case TeacherWord::Choice:
            return OneOf(kChoiceWords, folded);
        case TeacherWord::Picture:
            return OneOf(kPictureWords, folded);
        case TeacherWord::True:
            return OneOf(kTrueWords, folded);
        case TeacherWord::False:
            return OneOf(kFalseWords, folded);
    }
    // Reached only for a value outside the enumerators, such as one cast from an integer.
    return false;
}

bool AsksForSeveralAnswers(std::string_view text) {
    // Folded whole, blanks and marks gone: "(Choose 2)" is "choose2".
    const std::string folded = LooseAnswerText(text);
    // Keeps every byte that is not in the mark set. The bytes of a multibyte UTF-8 letter are all
    // 0x80 or above, so a letter like "ü" passes through whole and can still match a phrase such
    // as "wählezwei".
    std::string letters;
    for (const char c : folded) {
        if (std::string_view(".:*()[]-_/?!'\"#,;").find(c) == std::string_view::npos) {
            letters += c;
        }
    }
    // A substring search: a phrase anywhere in the text counts, so "Please choose two of these"
    // folds to "pleasechoosetwoofthese", which contains "choosetwo".
    return std::any_of(
        std::begin(kSeveralAnswers), std::end(kSeveralAnswers),
        [&letters](std::string_view phrase) { return letters.find(phrase) != std::string::npos; });
}

}  // namespace verakel
