// Written tests as teachers write them, made here in many shapes: the
// faults of wrong content found in other people's tests, each as a short
// document; a generator of numbering × labels × marks × layouts; and, for
// every document, every line accounted for.
#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <string>
#include <vector>

#include "document_readers.h"
#include "docx_maker.h"

namespace verakel {
namespace {

using testing::DocxParagraph;
using testing::MakeDocx;

// What came over: "text: a | b | c | d = right" for each question, joined
// by " / ", how many were named as skipped, and each line's place.
struct Outcome {
    std::string questions;
    int skipped = 0;
    // Filled by QuestionsOfDocument with the role given to each line of the document, for
    // ExpectAllAccounted.
    std::vector<AccountedLine> lines;
};

// MarkWay::Unknown leaves the recogniser to find how answers are marked. Unlike the corpus test,
// no failure is checked; a document that was not read shows as an empty questions string.
Outcome Read(const Document& document) {
    Outcome outcome;
    const SourceQuiz quiz = QuestionsOfDocument(document, MarkWay::Unknown, &outcome.lines);
    const Admission admitted = Admit(quiz);
    for (const AdmittedQuestion& question : admitted.questions) {
        const QuestionRecord& r = question.record;
        outcome.questions += (outcome.questions.empty() ? "" : " / ") + r.Question + ": " +
                             r.ChoiceA + " | " + r.ChoiceB + " | " + r.ChoiceC + " | " + r.ChoiceD +
                             " = " + r.CorrectAnswer;
    }
    outcome.skipped = static_cast<int>(admitted.skipped.size());
    return outcome;
}

Outcome ReadMarkdown(const std::string& text) {
    // true reads the text as Markdown, so "**", "*" and "\\*" keep their Markdown meanings.
    return Read(ReadTextDocument(text, true));
}

// Every line of the document ends in exactly one place.
void ExpectAllAccounted(const Outcome& outcome, const std::string& source) {
    // Only LineRole::None fails; any other role passes. The line is printed with the whole source
    // so the lost line can be found.
    for (const AccountedLine& line : outcome.lines) {
        EXPECT_NE(line.role, LineRole::None) << "line \"" << line.text << "\" of\n" << source;
    }
}

// Every case must still account for all its lines, including those of a skipped question. For
// example, "five choices are five" gives no question and one skip instead of dropping "e) v *",
// and "each section's key is its own" applies "Key: 1c 2d" only to Part B, whose questions are
// numbered 1 and 2 again.
TEST(WrittenTests, WrongContentFoundInTeachersTestsIsGone) {
    const struct {
        const char* what;
        std::string text;  // Markdown
        const char* questions;
        int skipped;
    } cases[] = {
        {"a typed letter after a bullet is a label",
         "1. Q?\n- A) Iron\n- B) **Gold**\n- C) Tin\n- D) Lead\n",
         "Q?: Iron | Gold | Tin | Lead = Gold", 0},
        {"a typed letter after a box is a label",
         "1. Q?\n☐ A) Iron\n☒ B) Gold\n☐ C) Tin\n☐ D) Lead\n",
         "Q?: Iron | Gold | Tin | Lead = Gold", 0},
        {"five choices are five", "1. Q?\na) x\nb) y\nc) z\nd) w\ne) v *\n", "", 1},
        {"a wrapped choice goes on",
         "1. Q?\na) Run\nb) The loop never\n   ends at all\nc) Stop\nd) Wait\nAnswer: b\n",
         "Q?: Run | The loop never ends at all | Stop | Wait = The loop never ends at all", 0},
        {"each section's key is its own",
         "Part A\n1. P?\na) x\nb) y\nc) z\nd) w\n2. R?\na) 1\nb) 2\nc) 3\nd) 4\nKey: 1a 2b\n"
         "Part B\n1. S?\na) k\nb) l\nc) m\nd) n\n2. T?\na) 5\nb) 6\nc) 7\nd) 8\nKey: 1c 2d\n",
         "P?: x | y | z | w = x / R?: 1 | 2 | 3 | 4 = 2 / S?: k | l | m | n = m / T?: 5 | 6 | 7 | "
         "8 = 8",
         0},
        {"keys of sections at the end go in their order",
         "1. P?\na) x\nb) y\nc) z\nd) w\n1. S?\na) k\nb) l\nc) m\nd) n\nAnswers\n1. b\n1. d\n",
         "P?: x | y | z | w = y / S?: k | l | m | n = n", 0},
        {"italics alone mark nothing", "1. Q?\na) *Quercus robur*\nb) Pinus\nc) Fagus\nd) Acer\n",
         "", 1},
        {"an emphasis keeps its stars",
         "1. Q?\na) Egmont *\nb) \\*Faust\\* is the one\nc) Tasso\nd) Clavigo\n",
         "Q?: Egmont | *Faust* is the one | Tasso | Clavigo = Egmont", 0},
        {"numbered statements are the question's",
         "1. Which hold?\n1. The sun is a star.\n2. The moon is a planet.\na) only 1\nb) only "
         "2\nc) both\n"
         "d) neither\nAnswer: a\n2. Next?\na) p\nb) q\nc) r\nd) s\nAnswer: d\n",
         "Which hold? 1. The sun is a star. 2. The moon is a planet.: only 1 | only 2 | both | "
         "neither "
         "= only 1 / Next?: p | q | r | s = s",
         0},
        {"a star inside code marks nothing",
         "1. Which opens a comment?\na) //\nb) /*\nc) */\nd) /**\nAnswer: b\n",
         "Which opens a comment?: // | /* | */ | /** = /*", 0},
        {"a bold and a starred choice tie", "1. Q?\na) **x**\nb) y *\nc) z\nd) w\n", "", 1},
    };
    // EXPECT rather than ASSERT, so one failing case does not stop the others; its description
    // names it.
    for (const auto& each : cases) {
        const Outcome outcome = ReadMarkdown(each.text);
        EXPECT_EQ(outcome.questions, each.questions) << each.what;
        EXPECT_EQ(outcome.skipped, each.skipped) << each.what;
        ExpectAllAccounted(outcome, each.text);
    }
}

// Every case here must come over whole, so the skip count is fixed at zero rather than listed per
// case.
TEST(WrittenTests, WordDocumentsKeepTheirChoicesWhole) {
    const struct {
        const char* what;
        std::vector<DocxParagraph> paragraphs;
        const char* questions;
    } cases[] = {
        {"a check-box field before the typed letter",
         {{"1. Q?"}, {"[ ] A) Iron"}, {"[x] B) Gold"}, {"[ ] C) Tin"}, {"[ ] D) Lead"}},
         "Q?: Iron | Gold | Tin | Lead = Gold"},
        {"a table of two by two filled down its columns",
         {{"1. Q?"}, {"|a) x|c) **z**|"}, {"|b) y|d) w|"}},
         "Q?: x | y | z | w = z"},
        {"a whole question in one paragraph, cut by line breaks",
         {{"Q?\na) x\nb) y ✅\nc) z\nd) w", "1"}, {"R?\na) 1\nb) 2\nc) 3 ✅\nd) 4", "1"}},
         "Q?: x | y | z | w = y / R?: 1 | 2 | 3 | 4 = 3"},
        {"a choice over two paragraphs in the mark's look",
         {{"1. Q?"},
          {"a) Run"},
          {"b) **The loop never**"},
          {"**ends at all**"},
          {"c) Stop"},
          {"d) Wait"}},
         "Q?: Run | The loop never ends at all | Stop | Wait = The loop never ends at all"},
        {"a letter after the question, in colour",
         {{"1. Q? {{FF0000:C}}"},
          {"A x"},
          {"B y"},
          {"C z"},
          {"D w"},
          {"2. R? {{FF0000:A}}"},
          {"A 1"},
          {"B 2"},
          {"C 3"},
          {"D 4"}},
         "Q?: x | y | z | w = z / R?: 1 | 2 | 3 | 4 = 1"},
    };
    for (const auto& each : cases) {
        const Outcome outcome = Read(ReadDocx(MakeDocx(each.paragraphs)));
        EXPECT_EQ(outcome.questions, each.questions) << each.what;
        EXPECT_EQ(outcome.skipped, 0) << each.what;
        // The description stands in for the source, since the paragraphs are bytes of a .docx and
        // not text.
        ExpectAllAccounted(outcome, each.what);
    }
}

// Close must come before the archive is read back, so the zip is complete. The read happens while
// folder is still in scope.
std::string Zipped(const std::vector<std::pair<std::string, std::string>>& members) {
    testing::TempDir folder;
    testing::Zip zip(folder.File("made.zip"));
    for (const auto& [name, bytes] : members) {
        zip.Add(name, bytes);
    }
    zip.Close();
    std::ifstream in(folder.File("made.zip"), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The look a text has now: a tracked change's earlier look is not read,
// and underline is read however OpenDocument writes it.
TEST(WrittenTests, TextsAreReadAsTheyNowLook) {
    // The .docx holds only word/document.xml. The a) and c) runs carry wasBold, a tracked change
    // whose earlier look was bold, and are plain now; b) is bold now and was plain before, so only
    // y is marked.
    const std::string w =
        "xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"";
    const auto paragraph = [](const std::string& properties, const std::string& text) {
        return "<w:p><w:r><w:rPr>" + properties + "</w:rPr><w:t>" + text + "</w:t></w:r></w:p>";
    };
    const std::string wasBold = "<w:rPrChange w:id=\"1\"><w:rPr><w:b/></w:rPr></w:rPrChange>";
    const std::string docx = Zipped(
        {{"word/document.xml",
          "<w:document " + w + "><w:body>" + paragraph("", "1. Q?") + paragraph(wasBold, "a) x") +
              paragraph("<w:b/><w:rPrChange w:id=\"2\"><w:rPr/></w:rPrChange>", "b) y") +
              paragraph(wasBold, "c) z") + paragraph("", "d) w") + "</w:body></w:document>"}});
    EXPECT_EQ(Read(ReadDocx(docx)).questions, "Q?: x | y | z | w = y");

    // Only z lies in a span of style U, and U's underline is set through
    // style:text-underline-type, so z is the one marked choice.
    const std::string odt = Zipped(
        {{"content.xml",
          "<office:document-content "
          "xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
          "xmlns:style=\"urn:oasis:names:tc:opendocument:xmlns:style:1.0\" "
          "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\"><office:automatic-styles>"
          "<style:style style:name=\"U\" style:family=\"text\"><style:text-properties "
          "style:text-underline-type=\"single\"/></style:style></office:automatic-styles>"
          "<office:body><office:text><text:p>1. Q?</text:p><text:p>a) x</text:p><text:p>b) y"
          "</text:p><text:p>c) <text:span text:style-name=\"U\">z</text:span></text:p>"
          "<text:p>d) w</text:p></office:text></office:body></office:document-content>"}});
    EXPECT_EQ(Read(ReadOdt(odt)).questions, "Q?: x | y | z | w = z");
}

// The generator's three questions: text, four choices, the right one.
struct Asked {
    const char* text;
    std::array<const char*, 4> choices;
    // Index of the right choice, 0 to 3.
    int right;
};
// The right answers sit at 0, 1 and 2, so the fourth choice, the one Wrapped splits, is never the
// marked one.
constexpr std::array<Asked, 3> kAsked = {{
    {"Which river flows through Vienna?", {"Danube", "Rhine", "Elbe", "Oder"}, 0},
    {"How many sides has a hexagon?", {"five", "six", "seven", "eight"}, 1},
    {"Which gas do plants take in?", {"oxygen", "helium", "carbon dioxide", "argon"}, 2},
}};

// How a question is numbered, by its number.
const std::vector<std::string (*)(int)> kNumberings = {
    [](int n) { return std::to_string(n) + ". "; },
    [](int n) { return std::to_string(n) + ") "; },
    [](int n) { return "Question " + std::to_string(n) + ": "; },
    [](int n) { return "Frage " + std::to_string(n) + " - "; },
    [](int n) { return "Q" + std::to_string(n) + ". "; },
    [](int n) { return "Câu " + std::to_string(n) + ": "; },
    [](int n) {
        // Covers only 1 to 3, and any other n gives "III"; this is enough for kAsked's three
        // questions.
        return std::string(n == 1 ? "I" : n == 2 ? "II" : "III") + ". ";
    },
};

// A label is before + letter + after, so {"(", ") "} with "a" gives "(a) ".
struct Lettering {
    std::array<const char*, 4> letters;
    const char* before;
    const char* after;
};
const std::vector<Lettering> kLetterings = {
    {{"a", "b", "c", "d"}, "", ") "},   {{"A", "B", "C", "D"}, "", ". "},
    {{"a", "b", "c", "d"}, "(", ") "},  {{"A", "B", "C", "D"}, "[", "] "},
    {{"A", "B", "C", "D"}, "", ": "},   {{"а", "б", "в", "г"}, "", ") "},
    {{"a", "b", "c", "d"}, "- ", ") "}, {{"α", "β", "γ", "δ"}, "", ". "},
};

// Bold wraps the right choice in "**" and Star adds " *". Tick adds " ✓". AnswerLine and
// OtherWords add an answer line after the choices, in English or in other words. Key adds one line
// after all questions, and LetterAfter puts the letter after the question text.
enum class Marking { Bold, Star, Tick, AnswerLine, OtherWords, Key, LetterAfter };
constexpr std::array<Marking, 7> kMarkings = {
    Marking::Bold,       Marking::Star, Marking::Tick,       Marking::AnswerLine,
    Marking::OtherWords, Marking::Key,  Marking::LetterAfter};

// Lines puts one choice on each line. SideBySide puts all four on one line split by tabs, and
// Wrapped runs the fourth choice on to an indented second line.
enum class Layout { Lines, SideBySide, Wrapped };

// With numbering 0, the first lettering, Bold and Lines, the first question reads "1. Which river
// flows through Vienna?\na) **Danube**\nb) Rhine\n…". The heading and "Name:" lines come before it
// and must be accounted for as well.
std::string Generated(int numbering, const Lettering& lettering, Marking marking, Layout layout) {
    std::string text = "Geography and science\nName: ________\n\n";
    // Built for every marking but appended only for Key; with the first lettering it ends as "Key:
    // 1a 2b 3c".
    std::string key = "Key:";
    for (std::size_t q = 0; q < kAsked.size(); ++q) {
        const Asked& asked = kAsked[q];
        const auto right = static_cast<std::size_t>(asked.right);
        // The right answer's letter in this lettering, used by LetterAfter, the answer lines and
        // the key.
        const std::string letter = lettering.letters[right];
        const int number = static_cast<int>(q) + 1;
        text += kNumberings[static_cast<std::size_t>(numbering)](number) + asked.text;
        text += marking == Marking::LetterAfter ? " " + letter + "\n" : "\n";
        for (std::size_t c = 0; c < 4; ++c) {
            std::string choice = asked.choices[c];
            if (c == right && marking == Marking::Bold) {
                choice = "**" + choice + "**";
            } else if (c == right && marking == Marking::Star) {
                choice += " *";
            } else if (c == right && marking == Marking::Tick) {
                choice += " ✓";
            }
            // Applied after the mark, but the fourth choice is never right in kAsked, so a wrapped
            // choice never carries a mark.
            if (layout == Layout::Wrapped && c == 3) {
                choice = "just " + choice + " and\n    nothing else";
            }
            const std::string label =
                std::string(lettering.before) + lettering.letters[c] + lettering.after;
            // Side by side, a tab follows each of the first three choices, and the fourth ends the
            // line.
            text += label + choice + (layout == Layout::SideBySide && c < 3 ? "\t" : "\n");
        }
        if (marking == Marking::AnswerLine) {
            text += "Answer: " + letter + "\n";
        } else if (marking == Marking::OtherWords) {
            text += "Đáp án: " + letter + "\n";
        }
        key += " " + std::to_string(number) + letter;
        // A blank line closes each question.
        text += "\n";
    }
    if (marking == Marking::Key) {
        text += key + "\n";
    }
    return text;
}

// Marks and labels are gone from the result, and the wrapped choice is joined with one space:
// "just Oder and nothing else".
std::string Expected(Layout layout) {
    std::string all;
    for (const Asked& asked : kAsked) {
        std::array<std::string, 4> choices;
        for (std::size_t c = 0; c < 4; ++c) {
            choices[c] = asked.choices[c];
        }
        if (layout == Layout::Wrapped) {
            choices[3] = "just " + choices[3] + " and nothing else";
        }
        all += (all.empty() ? "" : " / ") + std::string(asked.text) + ": " + choices[0] + " | " +
               choices[1] + " | " + choices[2] + " | " + choices[3] + " = " +
               choices[static_cast<std::size_t>(asked.right)];
    }
    return all;
}

// 7 numberings × 8 letterings × 7 markings × 3 layouts make 1176. Skipping the 49 side-by-side
// ones lettered with "- " leaves 1127, so the final check shows the loops ran through the set.
TEST(WrittenTests, EveryNumberingLetteringMarkingAndLayoutComesOver) {
    int documents = 0;
    for (std::size_t numbering = 0; numbering < kNumberings.size(); ++numbering) {
        for (const Lettering& lettering : kLetterings) {
            for (const Marking marking : kMarkings) {
                for (const Layout layout : {Layout::Lines, Layout::SideBySide, Layout::Wrapped}) {
                    // Side by side, a trailing sign or a letter of a word
                    // ("A: x⇥B: y") would be read as the next choice's.
                    if (layout == Layout::SideBySide && std::string(lettering.before) == "- ") {
                        continue;
                    }
                    const std::string text =
                        Generated(static_cast<int>(numbering), lettering, marking, layout);
                    const Outcome outcome = ReadMarkdown(text);
                    EXPECT_EQ(outcome.questions, Expected(layout)) << text;
                    EXPECT_EQ(outcome.skipped, 0) << text;
                    ExpectAllAccounted(outcome, text);
                    ++documents;
                }
            }
        }
    }
    EXPECT_GT(documents, 1000);
}

// A question bank longer than a quiz: the questions past its 500 are
// counted whatever their numbers.
TEST(WrittenTests, QuestionsPastAQuizAreCountedWhateverTheirNumbers) {
    // Every question marks b with a star. Admit keeps 500 and counts the rest in leftOut, so 1200
    // gives 700, and numbers past 999 must be read as well.
    for (const int count : {1200, 2500}) {
        std::string text;
        for (int n = 1; n <= count; ++n) {
            text += std::to_string(n) + ". Q" + std::to_string(n) + "?\na) x\nb) y *\nc) z\nd) w\n";
        }
        const Admission admitted = Admit(QuestionsOfDocument(ReadTextDocument(text, true)));
        EXPECT_EQ(admitted.questions.size(), 500u) << count;
        EXPECT_EQ(admitted.leftOut, count - 500) << count;
    }
}

// Pages as typesetting programs lay them out (make-pdf-layouts.py): two
// columns read one after the other, choices that every page repeats,
// pictures beside their question and at the top of the next page.
TEST(PdfLayouts, ComeOverInTheOrderAReaderReadsThem) {
    const struct {
        const char* file;
        const char* questions;  // their texts and right answers
        // One character for each admitted question, in order, so "10" means only the first has a
        // picture.
        const char* pictures;   // a 1 for each question with a picture
    } cases[] = {
        {"two-columns.pdf",
         "Which river flows through Vienna?=Danube | How many sides has a hexagon?=six | Which gas "
         "do plants take in?=carbon dioxide | Which is the largest planet?=Jupiter",
         "0000"},
        {"shared-choices.pdf",
         "The Danube flows through Vienna.=True | A hexagon has seven sides.=False | Plants take "
         "in "
         "carbon dioxide.=True",
         "000"},
        {"picture-beside.pdf",
         "Which river flows through Vienna?=Danube | How many sides has a hexagon?=six", "10"},
        {"picture-begins-page.pdf",
         "Which river flows through Vienna?=Danube | How many sides has a hexagon?=six | Which gas "
         "do plants take in?=carbon dioxide",
         "010"},
    };
    for (const auto& each : cases) {
        // VERAKEL_PDF_LAYOUTS is a string literal, so "/" is joined to it at compile time.
        std::ifstream in(std::string(VERAKEL_PDF_LAYOUTS "/") + each.file, std::ios::binary);
        const Admission admitted = Admit(
            QuestionsOfDocument(ReadPdf(std::string{std::istreambuf_iterator<char>(in), {}})));
        std::string questions;
        std::string pictures;
        for (const AdmittedQuestion& question : admitted.questions) {
            questions += (questions.empty() ? "" : " | ") + question.record.Question + "=" +
                         question.record.CorrectAnswer;
            pictures += question.pictureData ? '1' : '0';
        }
        EXPECT_EQ(questions, each.questions) << each.file;
        EXPECT_EQ(pictures, each.pictures) << each.file;
    }
}

// Documents made to hang or exhaust a reader end with a verdict, the
// question they hold read where there is one; what was left out is named.
// (convert_bench prints their time and memory.)
TEST(HostileDocuments, EndWithTheirQuestionsAndWhatWasLeftOutNamed) {
    // A case passes only when reading ends without a failure and with the expected number of
    // admitted questions.
    const struct {
        const char* file;
        int questions;
        const char* note;  // a word of a note the reader gives; empty for none
    } cases[] = {
        {"style-cycles.docx", 1, ""},
        {"huge-image.pdf", 0, "larger than any picture"},
        {"huge-inline-image.pdf", 0, "larger than any picture"},
        {"lines-20000.pdf", 0, ""},
        {"lines-100000.pdf", 0, "more text than a test's page"},
        {"huge-pages.pdf", 0, ""},
        {"tiny-tile.pdf", 0, ""},
    };
    for (const auto& each : cases) {
        const std::string path = std::string(VERAKEL_HOSTILE_DOCUMENTS "/") + each.file;
        std::ifstream in(path, std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in), {}};
        // std::string::ends_with needs C++20; anything not ending in ".pdf" is read as .docx.
        const bool pdf = std::string(each.file).ends_with(".pdf");
        const SourceQuiz quiz = QuestionsOfDocument(pdf ? ReadPdf(bytes) : ReadDocx(bytes));
        EXPECT_EQ(quiz.failure, "") << each.file;
        EXPECT_EQ(static_cast<int>(Admit(quiz).questions.size()), each.questions) << each.file;
        std::string notes;
        for (const std::string& note : quiz.notes) {
            notes += note + "\n";
        }
        // find of an empty note returns 0, so cases whose note is "" ask nothing of the notes.
        EXPECT_NE(notes.find(each.note), std::string::npos) << each.file << ": " << notes;
    }
}

}  // namespace
}  // namespace verakel
