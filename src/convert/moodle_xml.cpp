/*
 * Reads a Moodle XML quiz into a SourceQuiz and writes export questions back out as Moodle XML.
 * Reading uses one QXmlStreamReader. The outer loop finds question elements and passes over
 * category entries without giving them a number. For each multichoice question, nested loops
 * (QuestionText, ChildText) consume the question's child elements through to their ends, so the
 * outer loop resumes after them. HTML texts are flattened by PlainText. Writing emits one question
 * element per export question, with fixed single, shuffle and numbering settings and any picture
 * embedded in base64 and referenced from the text.
 */
#include "moodle_xml.h"

#include <QByteArray>
#include <QRegularExpression>
#include <QString>
#include <QTextDocumentFragment>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace verakel {

namespace {

// Copies the UTF-8 bytes with an explicit length, so the std::string holds exactly bytes.size()
// characters.
std::string Utf8(const QString& text) {
    const QByteArray bytes = text.toUtf8();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

QString FromUtf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// An HTML text as the plain text it shows (tags gone, entities decoded,
// runs of blanks and line breaks as one blank).
std::string PlainText(const QString& html) {
    QString text = html;
    // Only text with a tag or an entity goes through Qt's HTML parser. Other text keeps its
    // characters, and simplified() still collapses its blanks: "a   b" gives "a b".
    if (text.contains(u'<') || text.contains(u'&')) {
        text = QTextDocumentFragment::fromHtml(html).toPlainText();
    }
    // Non-breaking spaces become ordinary blanks so that simplified() collapses them with the
    // rest.
    text.replace(QChar::Nbsp, u' ');
    text.remove(QChar::ObjectReplacementCharacter);  // where a picture stood
    return Utf8(text.simplified());
}

// The text of a <text> child of the element the reader stands on.
QString ChildText(QXmlStreamReader& reader) {
    QString text;
    const QString parent = reader.name().toString();
    // readNextStartElement returns false at the parent's end tag, so the whole element is
    // consumed. If several <text> children occur, the last one wins.
    while (reader.readNextStartElement()) {
        if (reader.name() == u"text") {
            // IncludeChildElements takes the text of nested elements too, instead of stopping with
            // an error at the first child element.
            text = reader.readElementText(QXmlStreamReader::IncludeChildElements);
        } else {
            reader.skipCurrentElement();
        }
    }
    return text;
}

// A picture found in a question's text. Empty data means none has been found yet.
struct Picture {
    std::string name;
    std::string data;
};

// <questiontext>: its text, and the first picture embedded in it.
QString QuestionText(QXmlStreamReader& reader, Picture& picture) {
    QString text;
    while (reader.readNextStartElement()) {
        if (reader.name() == u"text") {
            text = reader.readElementText(QXmlStreamReader::IncludeChildElements);
        } else if (reader.name() == u"file") {
            const QString name = reader.attributes().value(QLatin1String("name")).toString();
            const QByteArray data = QByteArray::fromBase64(reader.readElementText().toLatin1());
            // Only the first file that decodes to some bytes is kept. Later files, and files that
            // decode to nothing, are read and dropped.
            if (picture.data.empty() && !data.isEmpty()) {
                picture = {Utf8(name),
                           std::string(data.constData(), static_cast<std::size_t>(data.size()))};
            }
        } else {
            reader.skipCurrentElement();
        }
    }
    return text;
}

}  // namespace

SourceQuiz ReadMoodleXml(std::string_view bytes) {
    SourceQuiz quiz;
    QXmlStreamReader reader(QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
    // Counts every non-category question, kept or skipped, so report lines name a question by its
    // position in the source.
    int number = 0;
    while (!reader.atEnd() && !reader.hasError()) {
        // At end tags and at the end of input this returns false, and the loop simply moves on.
        if (!reader.readNextStartElement()) {
            continue;
        }
        if (reader.name() == u"quiz") {
            // Not skipped, so the next iteration descends into the quiz's children.
            continue;  // its questions are its children
        }
        if (reader.name() != u"question") {
            reader.skipCurrentElement();
            continue;
        }
        const QString type = reader.attributes().value(QLatin1String("type")).toString();
        // Taken at the question's start tag, before its children move the reader on.
        const int line = static_cast<int>(reader.lineNumber());
        if (type == u"category") {
            reader.skipCurrentElement();
            continue;
        }
        ++number;
        if (type != u"multichoice") {
            quiz.skipped.push_back(
                {line, number,
                 "it is a question of the kind \"" + Utf8(type) + "\", not multiple choice"});
            reader.skipCurrentElement();
            continue;
        }
        SourceQuestion question;
        question.line = line;
        Picture picture;
        // A question with no <single> element counts as single-answer.
        bool single = true;
        while (reader.readNextStartElement()) {
            if (reader.name() == u"questiontext") {
                question.text = PlainText(QuestionText(reader, picture));
            } else if (reader.name() == u"answer") {
                const double fraction =
                    reader.attributes().value(QLatin1String("fraction")).toDouble();
                // Only full credit counts as right: fraction 100 is right, while 50 or a missing
                // attribute (read as 0) is wrong.
                if (fraction >= 99.9) {
                    // The index is taken before the choice is appended, so it is that choice's
                    // position. If the third answer has fraction 100, right gets 2.
                    question.right.push_back(static_cast<int>(question.choices.size()));
                }
                question.choices.push_back(PlainText(ChildText(reader)));
            } else if (reader.name() == u"single") {
                const QString value = reader.readElementText().trimmed();
                // Any value other than "false" or "0" counts as single.
                single = value != u"false" && value != u"0";
            } else {
                reader.skipCurrentElement();
            }
        }
        // A multi-answer question is kept only when exactly one answer has full credit. A
        // single-answer question is kept whatever number of right answers it has.
        if (!single && question.right.size() != 1) {
            quiz.skipped.push_back({line, number, "it takes several answers, not one"});
            continue;
        }
        question.pictureFile = picture.name;
        question.pictureData = std::move(picture.data);
        quiz.questions.push_back(std::move(question));
    }
    // A premature end is reported only when no question was numbered yet. Otherwise the questions
    // read so far stand. Number 0 marks a report line tied to no question.
    if (reader.hasError() && reader.error() != QXmlStreamReader::PrematureEndOfDocumentError) {
        quiz.skipped.push_back(
            {static_cast<int>(reader.lineNumber()), 0,
             "the file is not well-formed XML from here on: " + Utf8(reader.errorString())});
    } else if (reader.hasError() && number == 0) {
        quiz.skipped.push_back(
            {static_cast<int>(reader.lineNumber()), 0, "the file ends before its XML does"});
    }
    return quiz;
}

std::string WriteMoodleXml(const std::vector<ExportQuestion>& questions) {
    QByteArray out;
    QXmlStreamWriter writer(&out);
    writer.setAutoFormatting(true);
    writer.writeStartDocument();
    // The root element; each export question becomes one child <question>.
    writer.writeStartElement(u"quiz"_qs);
    for (const ExportQuestion& question : questions) {
        writer.writeStartElement(u"question"_qs);
        writer.writeAttribute(u"type"_qs, u"multichoice"_qs);
        writer.writeStartElement(u"name"_qs);
        // The question's name is built from its number, for example "Question 7".
        writer.writeTextElement(u"text"_qs, QStringLiteral("Question %1").arg(question.number));
        writer.writeEndElement();
        writer.writeStartElement(u"questiontext"_qs);
        writer.writeAttribute(u"format"_qs, u"html"_qs);
        QString html = QStringLiteral("<p>%1</p>").arg(FromUtf8(question.text).toHtmlEscaped());
        if (!question.pictureData.empty()) {
            html += QStringLiteral("<p><img src=\"@@PLUGINFILE@@/%1\" alt=\"\"></p>")
                        .arg(FromUtf8(question.pictureName).toHtmlEscaped());
        }
        writer.writeTextElement(u"text"_qs, html);
        if (!question.pictureData.empty()) {
            writer.writeStartElement(u"file"_qs);
            writer.writeAttribute(u"name"_qs, FromUtf8(question.pictureName));
            writer.writeAttribute(u"path"_qs, u"/"_qs);
            writer.writeAttribute(u"encoding"_qs, u"base64"_qs);
            // The picture's bytes are written as base64 text, matching the encoding attribute.
            writer.writeCharacters(
                QString::fromLatin1(QByteArray(question.pictureData.data(),
                                               static_cast<qsizetype>(question.pictureData.size()))
                                        .toBase64()));
            writer.writeEndElement();
        }
        writer.writeEndElement();
        for (std::size_t i = 0; i < question.choices.size(); ++i) {
            writer.writeStartElement(u"answer"_qs);
            // Only the choice whose index equals question.right gets full credit; every other
            // choice gets 0.
            writer.writeAttribute(u"fraction"_qs,
                                  static_cast<int>(i) == question.right ? u"100"_qs : u"0"_qs);
            writer.writeAttribute(u"format"_qs, u"html"_qs);
            writer.writeTextElement(u"text"_qs, FromUtf8(question.choices[i]).toHtmlEscaped());
            writer.writeEndElement();
        }
        // Every exported question is single-answer, with fixed order and letter numbering.
        writer.writeTextElement(u"single"_qs, u"true"_qs);
        writer.writeTextElement(u"shuffleanswers"_qs, u"0"_qs);
        writer.writeTextElement(u"answernumbering"_qs, u"ABCD"_qs);
        writer.writeEndElement();
    }
    writer.writeEndElement();
    writer.writeEndDocument();
    return std::string(out.constData(), static_cast<std::size_t>(out.size()));
}

}  // namespace verakel
