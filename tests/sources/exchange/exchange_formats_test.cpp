// Moodle's formats as Moodle writes and reads them: GIFT, Aiken and
// Moodle XML, each a row of one table.
#include <gtest/gtest.h>

#include <algorithm>

#include "admitted_words.h"
#include "moodle_xml.h"
#include "text_formats.h"

namespace verakel {
namespace {

using testing::Has;
using testing::NotesOf;
using testing::Shown;

// The reader a row goes through: ReadGift, ReadAiken or ReadMoodleXml.
enum class Reader { Gift, Aiken, Moodle };

// Moodle's formats as Moodle writes and reads them.
TEST(ExchangeFormats, ReadAsMoodleReadsThem) {
    // shown is what Shown makes of the admission, one "text: a | b | c | d -> right" string per
    // question. In "GIFT ~= before the right answer", "Three?" has only three choices, so it is
    // skipped and only "Capital?" is shown. In "GIFT questions run together", "One?" and "Two?"
    // with no blank line between them give one skip and a note, and only "Three?" comes over.
    const struct {
        const char* name;
        Reader reader;
        std::string text;
        std::vector<std::string> shown;
        std::size_t skipped;
        const char* note;  // part of a note, or ""
    } rows[] = {
        {"a < in XML text of every format",
         Reader::Moodle,
         "<quiz><question type=\"multichoice\"><questiontext format=\"html\"><text><![CDATA[If x "
         "< y and y > z, then?]]></text></questiontext><answer fraction=\"100\" "
         "format=\"plain_text\"><text>x &lt; z is unknown</text></answer><answer fraction=\"0\" "
         "format=\"plain_text\"><text>&lt;b&gt;</text></answer><answer fraction=\"0\" "
         "format=\"moodle_auto_format\"><text>5 &amp;gt; 3</text></answer><answer fraction=\"0\" "
         "format=\"markdown\"><text>**Grant's tomb**</text></answer></question></quiz>",
         {"If x < y and y > z, then?: x < z is unknown | <b> | 5 > 3 | Grant's tomb -> x < z is "
          "unknown"},
         0,
         ""},
        {"old-style pictures, partial credit and a sound",
         Reader::Moodle,
         "<quiz><question type=\"multichoice\"><questiontext format=\"html\"><text>Which "
         "sound?</text><file name=\"bonjour.mp3\" encoding=\"base64\">SUQz</file></questiontext>"
         "<image>pics/sun.png</image><answer fraction=\"100\"><text>A</text></answer><answer "
         "fraction=\"50\"><text>B</text></answer><answer fraction=\"0\"><text>C</text></answer>"
         "<answer fraction=\"0\"><text>D</text></answer></question></quiz>",
         {"Which sound?: A | B | C | D -> A"},
         0,
         "bonjour.mp3 is not a picture"},
        {"GIFT [html] with entities and breaks",
         Reader::Gift,
         "::g::[html]greeting:<br>What language is <b>Caf&eacute;</b> &#8364;?{=French ~German "
         "~Dutch ~Polish}\n",
         {"greeting: What language is Caf\xC3\xA9 \xE2\x82\xAC?: French | German | Dutch | Polish "
          "-> French"},
         0,
         ""},
        {"GIFT untagged is Moodle's auto-format",
         Reader::Gift,
         "5 &gt; 3 <b>really</b>?{=yes ~no ~maybe ~never}\n",
         {"5 > 3 really?: yes | no | maybe | never -> yes"},
         0,
         ""},
        {"GIFT answers with their own format tags",
         Reader::Gift,
         "[markdown]**Colour**?{=[plain]blue ~[plain]<red> ~[html]gr&uuml;n ~yellow}\n",
         {"Colour?: blue | <red> | gr\xC3\xBCn | yellow -> blue"},
         0,
         ""},
        {"GIFT -> in a multiple-choice answer",
         Reader::Gift,
         "Menu?{=archivo->dise\xC3\xB1o ~a ~b ~c}\n",
         {"Menu?: archivo->dise\xC3\xB1o | a | b | c -> archivo->dise\xC3\xB1o"},
         0,
         ""},
        {"GIFT matching stays out", Reader::Gift, "Pairs?{=a -> 1 =b -> 2 =c -> 3}\n", {}, 1, ""},
        {"GIFT ~= before the right answer, as course files write it",
         Reader::Gift,
         "Capital?{\n~=Paris\n~Lyon\n~Nice\n~Metz\n}\n\nThree?{~=a ~b ~c}\n",
         {"Capital?: Paris | Lyon | Nice | Metz -> Paris"},
         1,
         ""},
        {"GIFT partial credit",
         Reader::Gift,
         "Q?{=A ~%50%B ~%25%C ~D}\n",
         {"Q?: A | B | C | D -> A"},
         0,
         "part marks for \"B\", \"C\" are dropped"},
        {"GIFT credit split, no full marks", Reader::Gift, "Q?{~%50%A ~%50%B ~C ~D}\n", {}, 1, ""},
        {"an answer left empty is no choice, as Moodle drops it",
         Reader::Moodle,
         "<quiz><question type=\"multichoice\"><questiontext><text>Q?</text></questiontext>"
         "<answer fraction=\"100\"><text>a</text></answer><answer fraction=\"0\"><text>b</text>"
         "</answer><answer fraction=\"0\"><text> </text></answer><answer fraction=\"0\"><text>c"
         "</text></answer><answer fraction=\"0\"><text>d</text></answer></question></quiz>",
         {"Q?: a | b | c | d -> a"},
         0,
         ""},
        {"GIFT questions run together without a blank line",
         Reader::Gift,
         "One?{=a ~b ~c ~d}\nTwo?{=e ~f ~g ~h}\n\nThree?{=i ~j ~k ~l}\n",
         {"Three?: i | j | k | l -> i"},
         1,
         "without a blank line"},
        {"GIFT with no blank line at all",
         Reader::Gift,
         "One?{=a ~b ~c ~d}\nTwo?{=e ~f ~g ~h}\nThree?{T}\n",
         {},
         1,
         "3 questions follow each other"},
        {"Aiken lettered in small letters",
         Reader::Aiken,
         "Red planet?\na. Venus\nb. Mars\nc. Earth\nd. Moon\nANSWER: B\n",
         {},
         1,
         "in a small letter"},
        {"Aiken as Moodle reads it",
         Reader::Aiken,
         "Red planet?\nA)Venus\nB)Mars\nC) Earth\nD. Moon\nANSWER: B) Mars\n\nFive?\nA. a\nB. "
         "b\nC. c\nD. d\nE. e\nANSWER: A\n",
         {"Red planet?: Venus | Mars | Earth | Moon -> Mars"},
         1,
         ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row's text goes through the one reader its row names.
        const SourceQuiz read = row.reader == Reader::Gift    ? ReadGift(row.text)
                                : row.reader == Reader::Aiken ? ReadAiken(row.text)
                                                              : ReadMoodleXml(row.text);
        // ASSERT returns from the test, so a row that fails to read also stops the later rows and
        // the checks after the loop.
        ASSERT_EQ(read.failure, "");
        const Admission admitted = Admit(read);
        // Compared as whole vectors, so both the order and the number of shown questions must
        // match.
        EXPECT_EQ(Shown(admitted), row.shown);
        EXPECT_EQ(admitted.skipped.size(), row.skipped);
        // An empty note skips the check. Otherwise the part must appear among the notes of the
        // read and of the admission together.
        if (*row.note != '\0') {
            EXPECT_TRUE(Has(NotesOf(read, admitted), row.note)) << row.note;
        }
    }
    // The old-style picture named by its path comes from beside the file.
    const Admission pictured = Admit(ReadMoodleXml(std::string(
        "<quiz><question type=\"multichoice\"><questiontext><text>Q</text></questiontext><image>"
        "pics/sun.png</image><answer fraction=\"100\"><text>a</text></answer><answer "
        "fraction=\"0\"><text>b</text></answer><answer fraction=\"0\"><text>c</text></answer>"
        "<answer fraction=\"0\"><text>d</text></answer></question></quiz>")));
    // The path in <image> is kept as pictureFile and is not read here; the picture's bytes are
    // looked for beside the file later.
    ASSERT_EQ(pictured.questions.size(), 1u);
    EXPECT_EQ(pictured.questions[0].pictureFile, "pics/sun.png");
    // Aiken leaves out what Moodle would read as a choice or an answer line.
    EXPECT_TRUE(AikenCannotHold({1, "A. Lincoln was?", {"a", "b", "c", "d"}, 0, {}, {}}));
    // A label past D still counts, so "E. coli is?" cannot be held either.
    EXPECT_TRUE(AikenCannotHold({1, "E. coli is?", {"a", "b", "c", "d"}, 0, {}, {}}));
    EXPECT_TRUE(AikenCannotHold({1, "ANSWER: what?", {"a", "b", "c", "d"}, 0, {}, {}}));
    // A capital A without ". " after it is no label, so this text can be held.
    EXPECT_FALSE(AikenCannotHold({1, "Abraham Lincoln was?", {"a", "b", "c", "d"}, 0, {}, {}}));
}

}  // namespace
}  // namespace verakel
