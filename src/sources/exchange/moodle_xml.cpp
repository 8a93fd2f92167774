#include "moodle_xml.h"

#include <QBuffer>
#include <QByteArray>
#include <QRegularExpression>
#include <QString>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <algorithm>

#include "quiz_folder.h"
#include "rich_text.h"
#include "translate.h"
#include "utf8_text.h"

namespace verakel {

namespace {

// Embedded pictures: one no larger than a photo, all of them together no
// more than a quiz can use.
constexpr qsizetype kMostPictureBytes = 16 << 20;
// 16 << 20 is 16 MiB for one picture, and 128 << 20 is 128 MiB for all pictures of one read; both
// count decoded bytes.
constexpr qsizetype kMostPicturesBytes = 128 << 20;

// A text as the plain text it shows, by the format Moodle names for it
// (HTML where it names none).
std::string PlainText(const QString& text, const QString& format) {
    // A missing or unknown format attribute gives nullopt, so the text is read as HTML and its
    // tags are stripped.
    return TextAsShown(Utf8(text), TextFormatNamed(Utf8(format)).value_or(TextFormat::Html));
}

QString FormatOf(const QXmlStreamReader& reader) {
    // Gives an empty string when the element has no format attribute, which PlainText then reads
    // as HTML.
    return reader.attributes().value(QLatin1String("format")).toString();
}

// The text of a <text> child of the element the reader stands on.
QString ChildText(QXmlStreamReader& reader) {
    QString text;
    // readNextStartElement returns false at the parent's end tag, so the reader leaves on that
    // tag. Where there are several <text> children, the last one wins.
    while (reader.readNextStartElement()) {
        if (reader.name() == u"text") {
            text = reader.readElementText(QXmlStreamReader::IncludeChildElements);
        } else {
            reader.skipCurrentElement();
        }
    }
    return text;
}

// Once a picture is taken, whether it holds data, is empty or is too large, Offer takes no other.
struct Picture {
    std::string name;
    std::string data;
    bool empty = false;               // the file element holds no bytes
    bool tooLarge = false;            // larger than a picture may be
    std::vector<std::string> others;  // files that are no pictures (a sound, a PDF)
};

// Whether a file's name is that of a picture the converter turns into GIF.
bool IsPictureName(const QString& name) {
    // Matches case-insensitively, so "PHOTO.GIF" counts as a picture.
    const QString lower = name.toLower();
    if (lower.endsWith(QLatin1String(".gif"))) {
        return true;
    }
    return std::any_of(
        kPhotoExtensions.begin(), kPhotoExtensions.end(), [&lower](std::string_view extension) {
            return lower.endsWith(
                QLatin1String(extension.data(), static_cast<qsizetype>(extension.size())));
        });
}

// Takes a file as the question's picture, unless it has one.
void Offer(Picture& picture, const QString& name, const QByteArray& data, bool tooLarge) {
    if (!IsPictureName(name)) {
        picture.others.push_back(Utf8(name));
        return;
    }
    // The first picture-named file decides, even when it is unusable. For example, if the first
    // file is empty and the second is valid, the second is ignored and the note reports the empty
    // one.
    if (picture.data.empty() && !picture.empty && !picture.tooLarge) {
        picture.name = Utf8(name);
        picture.data = std::string(data.constData(), static_cast<std::size_t>(data.size()));
        // An oversized file also comes back as an empty QByteArray, so it is marked tooLarge and
        // not empty.
        picture.empty = data.isEmpty() && !tooLarge;
        picture.tooLarge = tooLarge;
    }
}

// The base64 text of a <file>, read as it streams: no more is kept than
// the largest picture takes.
QByteArray FileData(QXmlStreamReader& reader, bool& tooLarge) {
    QByteArray base64;
    // 16777216 / 3 * 4 + 4 = 22369624 characters, which is room for the base64 of a 16 MiB picture
    // plus one padded group.
    constexpr qsizetype kMostBase64 = kMostPictureBytes / 3 * 4 + 4;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::Characters) {
            const QStringView text = reader.text();
            // Whitespace and line breaks inside the element count toward the limit. Past it, text
            // is dropped, but reading goes on so the reader still ends on the file's own end tag.
            if (base64.size() + text.size() > kMostBase64) {
                tooLarge = true;
            } else {
                base64 += text.toLatin1();
            }
        } else if (token == QXmlStreamReader::EndElement) {
            break;
        } else if (token == QXmlStreamReader::StartElement) {
            reader.skipCurrentElement();
        }
    }
    return tooLarge ? QByteArray() : QByteArray::fromBase64(base64);
}

// <questiontext>: its text, and the first picture embedded in it.
QString QuestionText(QXmlStreamReader& reader, Picture& picture) {
    QString text;
    while (reader.readNextStartElement()) {
        if (reader.name() == u"text") {
            text = reader.readElementText(QXmlStreamReader::IncludeChildElements);
        } else if (reader.name() == u"file") {
            const QString name = reader.attributes().value(QLatin1String("name")).toString();
            bool tooLarge = false;
            const QByteArray data = FileData(reader, tooLarge);
            Offer(picture, name, data, tooLarge);
        } else {
            reader.skipCurrentElement();
        }
    }
    return text;
}

// A multiple-choice <question> as read, before its picture is decided.
struct QuestionRead {
    // The old-style <image> and <image_base64> arrive as separate elements in either order, so
    // they are held here until TakePicture.
    SourceQuestion question;
    Picture picture;
    // A picture the old way: its name, and its bytes beside it.
    QString oldName;
    QByteArray oldData;
    bool oldTooLarge = false;
    // Stays true when the question has no <single> element.
    bool single = true;
    std::vector<std::string> partial;  // answers of part marks, quoted
};

// A <question>'s elements, read to its end.
void ReadElements(QXmlStreamReader& reader, QuestionRead& read) {
    SourceQuestion& question = read.question;
    while (reader.readNextStartElement()) {
        if (reader.name() == u"questiontext") {
            const QString format = FormatOf(reader);
            question.text = PlainText(QuestionText(reader, read.picture), format);
        } else if (reader.name() == u"answer") {
            const QString format = FormatOf(reader);
            // A missing or unparseable fraction reads as 0, which makes the answer wrong.
            const double fraction = reader.attributes().value(QLatin1String("fraction")).toDouble();
            const std::string text = PlainText(ChildText(reader), format);
            // Empty answers are dropped before their index is taken, so indices in right refer to
            // kept choices. For answers "" and "Paris" (100), choices is ["Paris"] and right is
            // [0].
            if (Trimmed(text).empty()) {
                continue;  // Moodle drops an answer left empty
            }
            // Fractions are percentages. 99.9 and above is full marks, anything between 0 and 99.9
            // is a part mark quoted for a note, and 0 or below is simply wrong.
            if (fraction >= 99.9) {
                question.right.push_back(static_cast<int>(question.choices.size()));
            } else if (fraction > 0) {
                read.partial.push_back("\"" + text + "\"");
            }
            question.choices.push_back(text);
        } else if (reader.name() == u"image") {
            read.oldName = reader.readElementText().trimmed();
        } else if (reader.name() == u"image_base64") {
            read.oldData = FileData(reader, read.oldTooLarge);
        } else if (reader.name() == u"single") {
            const QString value = reader.readElementText().trimmed();
            // Any value other than "false" or "0", including an empty one, counts as a
            // single-answer question.
            read.single = value != u"false" && value != u"0";
        } else {
            reader.skipCurrentElement();
        }
    }
}

// The question's picture, embedded or beside the file, within what all
// pictures together may take; notes for what is left out.
void TakePicture(QuestionRead& read, qsizetype& pictureBytes) {
    SourceQuestion& question = read.question;
    Picture& picture = read.picture;
    // The old-style picture is offered after the files in the question text, so a picture embedded
    // in the text takes precedence.
    if (!read.oldData.isEmpty() || read.oldTooLarge) {
        Offer(picture, read.oldName.isEmpty() ? QStringLiteral("image.png") : read.oldName,
              read.oldData, read.oldTooLarge);
    } else if (!read.oldName.isEmpty() && picture.data.empty()) {
        if (IsPictureName(read.oldName)) {
            question.pictureFile = Utf8(read.oldName);  // a file beside the quiz's
        } else {
            picture.others.push_back(Utf8(read.oldName));
        }
    }
    for (const std::string& other : picture.others) {
        question.notes.push_back(Fill(Tr("Converter",
                                         "the file %1 is not a picture, and a "
                                         "question shows only a picture: left "
                                         "out"),
                                      {other}));
    }
    // Checks run in a fixed order: empty first, then too large, then over the total cap. Only a
    // picture that fits is added to pictureBytes. For example, with 120 MiB used, a 10 MiB picture
    // is left out and the count stays at 120, so a smaller later picture can still fit.
    if (picture.empty) {
        question.notes.push_back(
            Fill(Tr("Converter", "the picture %1 is empty: the fallback picture shows instead"),
                 {picture.name}));
    } else if (picture.tooLarge ||
               pictureBytes + static_cast<qsizetype>(picture.data.size()) > kMostPicturesBytes) {
        question.notes.push_back(Fill(Tr("Converter",
                                         "the picture %1 is left out: the file holds more picture "
                                         "data than a quiz can use; the fallback picture shows "
                                         "instead"),
                                      {picture.name}));
    } else if (!picture.data.empty()) {
        pictureBytes += static_cast<qsizetype>(picture.data.size());
        question.pictureFile = picture.name;
        // picture.data is moved out; the Picture is not read again after this.
        question.pictureData = SharedBytes(std::move(picture.data));
    }
}

// A multiple-choice question, the reader on its <question>.
void ReadMultipleChoice(QXmlStreamReader& reader, int line, SourceQuiz& quiz,
                        qsizetype& pictureBytes) {
    QuestionRead read;
    read.question.line = line;
    ReadElements(reader, read);
    // On an XML error the half-read question is dropped; the main loop then sees hasError, stops,
    // and records the fault.
    if (reader.hasError()) {
        return;
    }
    // A question marked as multiple-answer is still kept when exactly one choice earns full marks.
    if (!read.single && read.question.right.size() != 1) {
        SkipQuestion(quiz, line, Tr("Converter", "it takes several answers, not one"));
        return;
    }
    TakePicture(read, pictureBytes);
    // The note on part marks is added only when the question has exactly one right choice.
    if (!read.partial.empty() && read.question.right.size() == 1) {
        std::string names;
        for (const std::string& name : read.partial) {
            names += (names.empty() ? "" : ", ") + name;
        }
        read.question.notes.push_back(Fill(Tr("Converter",
                                              "the part marks for %1 are dropped: the game "
                                              "counts one right answer, and the others as wrong"),
                                           {names}));
    }
    quiz.questions.push_back(std::move(read.question));
}

// Why nothing of a file is taken whose XML the reader could not read.
std::string XmlFault(const QXmlStreamReader& reader) {
    // lineNumber is where the reader stopped, which for a cut-off file is its last line.
    return reader.error() == QXmlStreamReader::PrematureEndOfDocumentError
               ? Fill(Tr("Converter",
                         "line %1: the file ends before its XML does (cut off in "
                         "a download or a copy?), so none of it is taken"),
                      {std::to_string(reader.lineNumber())})
               : Fill(Tr("Converter",
                         "line %1: the file is not well-formed XML (%2), so none "
                         "of it is taken"),
                      {std::to_string(reader.lineNumber()), Utf8(reader.errorString())});
}

}  // namespace

SourceQuiz ReadMoodleXml(QIODevice& input) {
    SourceQuiz quiz;
    QXmlStreamReader reader(&input);
    qsizetype pictureBytes = 0;
    while (!reader.atEnd() && !reader.hasError()) {
        // Not readNextStartElement: past the document's end it reads on
        // into an error.
        if (reader.readNext() != QXmlStreamReader::StartElement || reader.name() == u"quiz") {
            continue;  // a quiz's questions are its children
        }
        const QString type = reader.attributes().value(QLatin1String("type")).toString();
        // The line is taken at the <question> start tag, before its contents move the reader on.
        const int line = static_cast<int>(reader.lineNumber());
        // Category entries are skipped without a note.
        if (reader.name() != u"question" || type == u"category") {
            reader.skipCurrentElement();
        } else if (quiz.questions.size() >= static_cast<std::size_t>(kMostSourceQuestions)) {
            ++quiz.moreQuestions;
            reader.skipCurrentElement();
        } else if (type != u"multichoice") {
            SkipQuestion(
                quiz, line,
                Fill(Tr("Converter", "it is a question of the kind \"%1\", not multiple choice"),
                     {Utf8(type)}));
            reader.skipCurrentElement();
        } else {
            ReadMultipleChoice(reader, line, quiz, pictureBytes);
        }
    }
    if (reader.hasError()) {
        quiz.failure = XmlFault(reader);
    }
    return quiz;
}

SourceQuiz ReadMoodleXml(std::string_view bytes) {
    // fromRawData wraps the bytes without copying; they stay valid because reading finishes before
    // this returns.
    QByteArray data = QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size()));
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    return ReadMoodleXml(buffer);
}

std::string WriteMoodleXml(const std::vector<ExportQuestion>& questions) {
    QByteArray out;
    QXmlStreamWriter writer(&out);
    writer.setAutoFormatting(true);
    writer.writeStartDocument();
    writer.writeStartElement(u"quiz"_qs);
    for (const ExportQuestion& question : questions) {
        writer.writeStartElement(u"question"_qs);
        writer.writeAttribute(u"type"_qs, u"multichoice"_qs);
        writer.writeStartElement(u"name"_qs);
        // Each question gets the name "Question N", from its number.
        writer.writeTextElement(u"text"_qs, QStringLiteral("Question %1").arg(question.number));
        writer.writeEndElement();
        writer.writeStartElement(u"questiontext"_qs);
        writer.writeAttribute(u"format"_qs, u"html"_qs);
        // The text is HTML-escaped here and then XML-escaped again by the writer. For example,
        // "a<b" becomes "<p>a&lt;b</p>" in HTML and "&lt;p&gt;a&amp;lt;b&lt;/p&gt;" in the file.
        QString html = QStringLiteral("<p>%1</p>").arg(Q(question.text).toHtmlEscaped());
        if (!question.pictureData.empty()) {
            html += QStringLiteral("<p><img src=\"@@PLUGINFILE@@/%1\" alt=\"\"></p>")
                        .arg(Q(question.pictureName).toHtmlEscaped());
        }
        writer.writeTextElement(u"text"_qs, html);
        if (!question.pictureData.empty()) {
            writer.writeStartElement(u"file"_qs);
            writer.writeAttribute(u"name"_qs, Q(question.pictureName));
            writer.writeAttribute(u"path"_qs, u"/"_qs);
            writer.writeAttribute(u"encoding"_qs, u"base64"_qs);
            // Base64 output is ASCII, so reading it as Latin-1 loses nothing.
            writer.writeCharacters(
                QString::fromLatin1(QByteArray(question.pictureData.data(),
                                               static_cast<qsizetype>(question.pictureData.size()))
                                        .toBase64()));
            writer.writeEndElement();
        }
        writer.writeEndElement();
        for (std::size_t i = 0; i < question.choices.size(); ++i) {
            writer.writeStartElement(u"answer"_qs);
            // right is a choice index; only that choice gets fraction 100.
            writer.writeAttribute(u"fraction"_qs,
                                  static_cast<int>(i) == question.right ? u"100"_qs : u"0"_qs);
            writer.writeAttribute(u"format"_qs, u"html"_qs);
            writer.writeTextElement(u"text"_qs, Q(question.choices[i]).toHtmlEscaped());
            writer.writeEndElement();
        }
        writer.writeTextElement(u"single"_qs, u"true"_qs);
        // A shuffleanswers value of 0 keeps the choices in their written order, to match the ABCD
        // numbering.
        writer.writeTextElement(u"shuffleanswers"_qs, u"0"_qs);
        writer.writeTextElement(u"answernumbering"_qs, u"ABCD"_qs);
        writer.writeEndElement();
    }
    writer.writeEndElement();
    writer.writeEndDocument();
    return std::string(out.constData(), static_cast<std::size_t>(out.size()));
}

}  // namespace verakel
