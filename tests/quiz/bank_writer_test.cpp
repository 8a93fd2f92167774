/*
 * Checks that the bytes WriteQuestionBank produces parse back through ParseQuestionBank into the
 * expected records, that every change the writer makes to a text is reported as a mend of the
 * right kind, question and field, and that a bank larger than its capacity is refused. ReadBack
 * turns written bytes into records numbered from 1 to QuestionCount so that whole results compare
 * in one assertion.
 */
#include "bank_writer.h"

#include <gtest/gtest.h>

#include "quiz_error.h"

namespace verakel {
namespace {

using Kind = BankMend::Kind;

// The name passed to ParseQuestionBank is the file name that its errors report; here it is only a
// label.
std::vector<QuestionRecord> ReadBack(const std::string& bytes) {
    QuestionBank bank;
    ParseQuestionBank(bytes, "data.txt", bank);
    std::vector<QuestionRecord> records;
    for (int n = 1; n <= bank.QuestionCount; ++n) {
        records.push_back(bank.Record(n));
    }
    return records;
}

// What each text becomes, and which mends the writer reports: the reader
// then gives back exactly the written texts.
TEST(WriteQuestionBank, ReadsBackAsWrittenAndNamesEachMend) {
    // Each row gives an input text, the text the reader must return after the round trip, and the
    // mend kinds expected for field 1 of question 2.
    const struct {
        const char* name;
        std::string text;
        std::string written;
        std::vector<Kind> mends;
    } rows[] = {
        {"plain", "Paris", "Paris", {}},
        {"commas and blanks at both ends", "  Paris, France ", "  Paris, France ", {}},
        {"empty", "", "", {}},
        {"a number stays text", "007", "007", {}},
        {"Windows-1252 bytes", "Caf\xE9", "Caf\xE9", {}},
        {"a NUL byte", std::string("a\0b", 3), std::string("a\0b", 3), {}},
        {"a quotation",
         "Who said \"Eureka\"?",
         "Who said \xE2\x80\x9C"
         "Eureka\xE2\x80\x9D?",
         {Kind::StraightQuote}},
        {"a quote at the start", "\"Hi\"", "\xE2\x80\x9CHi\xE2\x80\x9D", {Kind::StraightQuote}},
        {"inches", "a 3\" nail", "a 3\xE2\x80\x9D nail", {Kind::StraightQuote}},
        {"line ends of every kind", "a\r\nb\rc\nd", "a b c d", {Kind::LineBreak}},
        {"both",
         "\"a\"\nb",
         "\xE2\x80\x9C"
         "a\xE2\x80\x9D b",
         {Kind::StraightQuote, Kind::LineBreak}},
    };
    for (const auto& row : rows) {
        // The text goes into field 1 (choice A) and field 5 (correct answer) of two identical
        // records, so each expected kind must appear in 2 fields × 2 records = 4 mends.
        const QuestionRecord record{"Q", row.text, "b", "c", "d", row.text};
        const WrittenBank written = WriteQuestionBank({record, record});
        const QuestionRecord expected{"Q", row.written, "b", "c", "d", row.written};
        EXPECT_EQ(ReadBack(written.bytes), (std::vector<QuestionRecord>{expected, expected}))
            << row.name;
        std::vector<Kind> mends;
        for (const BankMend& mend : written.mends) {
            if (mend.question == 2 && mend.field == 1) {
                mends.push_back(mend.kind);
            }
        }
        EXPECT_EQ(mends, row.mends) << row.name;
        // For example, the "both" row expects two kinds and therefore 8 mends in total.
        EXPECT_EQ(written.mends.size(), 4 * row.mends.size()) << row.name;
    }
}

// One record is six quoted fields joined by commas and ended by CR LF, and no records give no
// bytes. Exactly kCapacity records round-trip, while one more raises SubscriptOutOfRange before
// anything is written.
TEST(WriteQuestionBank, OneRecordALineAndNoMoreThanABankHolds) {
    const QuestionRecord record{"Q", "a", "b", "c", "d", "a"};
    EXPECT_EQ(WriteQuestionBank({record}).bytes, "\"Q\",\"a\",\"b\",\"c\",\"d\",\"a\"\r\n");
    EXPECT_EQ(WriteQuestionBank({}).bytes, "");
    const std::vector<QuestionRecord> full(QuestionBank::kCapacity, record);
    EXPECT_EQ(ReadBack(WriteQuestionBank(full).bytes).size(), full.size());
    try {
        WriteQuestionBank(std::vector<QuestionRecord>(QuestionBank::kCapacity + 1, record));
        FAIL();
    } catch (const QuizError& error) {
        EXPECT_EQ(error.Code(), ErrorCode::SubscriptOutOfRange);
    }
}

}  // namespace
}  // namespace verakel
