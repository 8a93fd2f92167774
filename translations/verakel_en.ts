<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>Checker</name>
    <message numerus="yes">
        <source>the texts on this line and on %n more line(s) are wrapped in typographic quotes (“ ”), as a word processor writes them: the game takes them as part of the text, and a comma inside a text splits it. Replace them with straight quotes (&quot;) around each text, for example with your editor&apos;s Replace</source>
        <translation>
            <numerusform>the texts on this line and on %n more line are wrapped in typographic quotes (“ ”), as a word processor writes them: the game takes them as part of the text, and a comma inside a text splits it. Replace them with straight quotes (&quot;) around each text, for example with your editor&apos;s Replace</numerusform>
            <numerusform>the texts on this line and on %n more lines are wrapped in typographic quotes (“ ”), as a word processor writes them: the game takes them as part of the text, and a comma inside a text splits it. Replace them with straight quotes (&quot;) around each text, for example with your editor&apos;s Replace</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>this line has %n field(s) where the other lines have 6, so every later question is shifted: a comma outside quotes is a field separator (put texts with commas in double quotes)</source>
        <translation>
            <numerusform>this line has %n field where the other lines have 6, so every later question is shifted: a comma outside quotes is a field separator (put texts with commas in double quotes)</numerusform>
            <numerusform>this line has %n fields where the other lines have 6, so every later question is shifted: a comma outside quotes is a field separator (put texts with commas in double quotes)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> (%n more line(s) like it)</source>
        <translation>
            <numerusform> (%n more line like it)</numerusform>
            <numerusform> (%n more lines like it)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>no picture of its own for question(s) %1: %2 shows instead</source>
        <translation>
            <numerusform>no picture of its own for question %1: %2 shows instead</numerusform>
            <numerusform>no picture of its own for questions %1: %2 shows instead</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>picture(s) for no question (the quiz has %2): %1; if they come from another quiz, the pictures of this quiz&apos;s questions may too</source>
        <translation>
            <numerusform>picture for no question (the quiz has %2): %1; if they come from another quiz, the pictures of this quiz&apos;s questions may too</numerusform>
            <numerusform>pictures for no question (the quiz has %2): %1; if they come from another quiz, the pictures of this quiz&apos;s questions may too</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Converter</name>
    <message numerus="yes">
        <source>%n question(s) went into the quiz file %1</source>
        <translation>
            <numerusform>%n question went into the quiz file %1</numerusform>
            <numerusform>%n questions went into the quiz file %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n question(s) came over into %1</source>
        <translation>
            <numerusform>%n question came over into %1</numerusform>
            <numerusform>%n questions came over into %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n more question(s) left out: a quiz holds at most %1</source>
        <translation>
            <numerusform>%n more question left out: a quiz holds at most %1</numerusform>
            <numerusform>%n more questions left out: a quiz holds at most %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>left out, as this format cannot hold pictures (Moodle XML can): %n picture(s)</source>
        <translation>
            <numerusform>left out, as this format cannot hold pictures (Moodle XML can): %n picture</numerusform>
            <numerusform>left out, as this format cannot hold pictures (Moodle XML can): %n pictures</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n skipped</source>
        <translation>
            <numerusform>; %n skipped</numerusform>
            <numerusform>; %n skipped</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n question(s) went out to %1</source>
        <translation>
            <numerusform>%n question went out to %1</numerusform>
            <numerusform>%n questions went out to %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>hidden in the sheet, left out: row(s) %1</source>
        <translation>
            <numerusform>hidden in the sheet, left out: row %1</numerusform>
            <numerusform>hidden in the sheet, left out: rows %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>hidden in the sheet, left out: column(s) %1</source>
        <translation>
            <numerusform>hidden in the sheet, left out: column %1</numerusform>
            <numerusform>hidden in the sheet, left out: columns %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>line(s) %1 and more: the file is marked as UTF-8, but a byte there is not UTF-8; it shows as �: type that letter again</source>
        <translation>
            <numerusform>line %1 and more: the file is marked as UTF-8, but a byte there is not UTF-8; it shows as �: type that letter again</numerusform>
            <numerusform>lines %1 and more: the file is marked as UTF-8, but a byte there is not UTF-8; it shows as �: type that letter again</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>line(s) %1: the file is marked as UTF-8, but a byte there is not UTF-8; it shows as �: type that letter again</source>
        <translation>
            <numerusform>line %1: the file is marked as UTF-8, but a byte there is not UTF-8; it shows as �: type that letter again</numerusform>
            <numerusform>lines %1: the file is marked as UTF-8, but a byte there is not UTF-8; it shows as �: type that letter again</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>it has %n choice(s), and the game asks exactly 4</source>
        <translation>
            <numerusform>it has %n choice, and the game asks exactly 4</numerusform>
            <numerusform>it has %n choices, and the game asks exactly 4</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n choices are marked right, and the game takes one right answer</source>
        <translation>
            <numerusform>%n choices are marked right, and the game takes one right answer</numerusform>
            <numerusform>%n choices are marked right, and the game takes one right answer</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>not part of a question, left out: column(s) %1</source>
        <translation>
            <numerusform>not part of a question, left out: column %1</numerusform>
            <numerusform>not part of a question, left out: columns %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>it has %n column(s); a question needs 6: the question, choices A to D and the right answer (and a seventh for a picture, if you like); or give the sheet a row naming its columns</source>
        <translation>
            <numerusform>it has %n column; a question needs 6: the question, choices A to D and the right answer (and a seventh for a picture, if you like); or give the sheet a row naming its columns</numerusform>
            <numerusform>it has %n columns; a question needs 6: the question, choices A to D and the right answer (and a seventh for a picture, if you like); or give the sheet a row naming its columns</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>left out, in rows without a question: %n picture(s)</source>
        <translation>
            <numerusform>left out, in rows without a question: %n picture</numerusform>
            <numerusform>left out, in rows without a question: %n pictures</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n more note(s) about questions</source>
        <translation>
            <numerusform>%n more note about questions</numerusform>
            <numerusform>%n more notes about questions</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n more question(s) skipped</source>
        <translation>
            <numerusform>%n more question skipped</numerusform>
            <numerusform>%n more questions skipped</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n more picture(s) did not come over</source>
        <translation>
            <numerusform>%n more picture did not come over</numerusform>
            <numerusform>%n more pictures did not come over</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n right answer(s) written as a sentence, such as &quot;%1&quot;, are read as the one letter or number in them</source>
        <translation>
            <numerusform>%n right answer written as a sentence, such as &quot;%1&quot;, is read as the one letter or number in it</numerusform>
            <numerusform>%n right answers written as a sentence, such as &quot;%1&quot;, are read as the one letter or number in them</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>no quiz file was made: the game cannot show %n of the quiz&apos;s picture(s) (%1); replace or remove them, and convert again</source>
        <translation>
            <numerusform>no quiz file was made: the game cannot show %n of the quiz&apos;s pictures (%1); replace or remove it, and convert again</numerusform>
            <numerusform>no quiz file was made: the game cannot show %n of the quiz&apos;s pictures (%1); replace or remove them, and convert again</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n more line(s) not read</source>
        <translation>
            <numerusform>%n more line not read</numerusform>
            <numerusform>%n more lines not read</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n questions follow each other without a blank line between them, as GIFT needs: put one after each question</source>
        <translation>
            <numerusform>%n question follows without a blank line, as GIFT needs: put one after each question</numerusform>
            <numerusform>%n questions follow each other without a blank line between them, as GIFT needs: put one after each question</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Documents</name>
    <message numerus="yes">
        <source>%n choices are marked %1, and the game takes one right answer</source>
        <translation>
            <numerusform>%n choice is marked %1, and the game takes one right answer</numerusform>
            <numerusform>%n choices are marked %1, and the game takes one right answer</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Editor</name>
    <message numerus="yes">
        <source>texts longer than the %2 characters the game shows in question(s) %1: the maker keeps what the game shows, and the whole file stays as data.txt.bak when you save</source>
        <translation>
            <numerusform>texts longer than the %2 characters the game shows in question %1: the maker keeps what the game shows, and the whole file stays as data.txt.bak when you save</numerusform>
            <numerusform>texts longer than the %2 characters the game shows in questions %1: the maker keeps what the game shows, and the whole file stays as data.txt.bak when you save</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Saved %n question(s) in %1</source>
        <translation>
            <numerusform>Saved %n question in %1</numerusform>
            <numerusform>Saved %n questions in %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Saved a copy of %n question(s) in %1</source>
        <translation>
            <numerusform>Saved a copy of %n question in %1</numerusform>
            <numerusform>Saved a copy of %n questions in %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Lists</name>
    <message numerus="yes">
        <source> and %n more</source>
        <translation>
            <numerusform> and %n more</numerusform>
            <numerusform> and %n more</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Saving</name>
    <message numerus="yes">
        <source>%n temporary file(s) of an interrupted save were removed from the quiz folder</source>
        <translation>
            <numerusform>%n temporary file of an interrupted save was removed from the quiz folder</numerusform>
            <numerusform>%n temporary files of an interrupted save were removed from the quiz folder</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>verakel-check</name>
    <message numerus="yes">
        <source>%n warning(s) (a text cut off or a picture cropped, say)</source>
        <translation>
            <numerusform>%n warning (a text cut off or a picture cropped, say)</numerusform>
            <numerusform>%n warnings (a text cut off or a picture cropped, say)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The game cannot play this quiz through: %n error(s)</source>
        <translation>
            <numerusform>The game cannot play this quiz through: %n error</numerusform>
            <numerusform>The game cannot play this quiz through: %n errors</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n question(s), read as %2</source>
        <translation>
            <numerusform>%1: %n question, read as %2</numerusform>
            <numerusform>%1: %n questions, read as %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n fault(s) in what pupils see or can answer</source>
        <translation>
            <numerusform>%n fault in what pupils see or can answer</numerusform>
            <numerusform>%n faults in what pupils see or can answer</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>verakel::ImportReview</name>
    <message numerus="yes">
        <source>%n question(s) found. The ticked ones join the quiz; the right choice is marked ✓.</source>
        <translation>
            <numerusform>%n question found. The ticked ones join the quiz; the right choice is marked ✓.</numerusform>
            <numerusform>%n questions found. The ticked ones join the quiz; the right choice is marked ✓.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n question(s))</source>
        <translation>
            <numerusform>%1 (%n question)</numerusform>
            <numerusform>%1 (%n questions)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>verakel::MakerWindow</name>
    <message numerus="yes">
        <source>%n question(s) deleted: Undo (%1) brings them back.</source>
        <translation>
            <numerusform>%n question deleted: Undo (%1) brings them back.</numerusform>
            <numerusform>%n questions deleted: Undo (%1) brings them back.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n question(s) were not pasted: a quiz holds at most 500 questions.</source>
        <translation>
            <numerusform>%n question were not pasted: a quiz holds at most 500 questions.</numerusform>
            <numerusform>%n questions were not pasted: a quiz holds at most 500 questions.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n question(s) pasted</source>
        <translation>
            <numerusform>%n question pasted</numerusform>
            <numerusform>%n questions pasted</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Pupils would see something other than you meant in %n place(s):</source>
        <translation>
            <numerusform>Pupils would see something other than you meant in %n place:</numerusform>
            <numerusform>Pupils would see something other than you meant in %n places:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n time(s): %1</source>
        <translation>
            <numerusform>%n time: %1</numerusform>
            <numerusform>%n times: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n question(s) have no right answer yet, so pupils cannot answer them right: %1. Play the quiz all the same?</source>
        <translation>
            <numerusform>%n question has no right answer yet, so pupils cannot answer it right: %1. Play the quiz all the same?</numerusform>
            <numerusform>%n questions have no right answer yet, so pupils cannot answer them right: %1. Play the quiz all the same?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Both here and on disk, question(s) %1 were changed: your version is kept.</source>
        <translation>
            <numerusform>Both here and on disk, question %1 was changed: your version is kept.</numerusform>
            <numerusform>Both here and on disk, questions %1 were changed: your version is kept.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Question(s) %1, which you changed, were deleted on disk: your version is kept.</source>
        <translation>
            <numerusform>Question %1, which you changed, was deleted on disk: your version is kept.</numerusform>
            <numerusform>Questions %1, which you changed, were deleted on disk: your version is kept.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Question(s) %1, which you deleted, were changed on disk: they are back, as changed there.</source>
        <translation>
            <numerusform>Question %1, which you deleted, was changed on disk: it is back, as changed there.</numerusform>
            <numerusform>Questions %1, which you deleted, were changed on disk: they are back, as changed there.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n question(s) of the quiz as saved were deleted.</source>
        <translation>
            <numerusform>%n question of the quiz as saved was deleted.</numerusform>
            <numerusform>%n questions of the quiz as saved were deleted.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n new finding(s).</source>
        <translation>
            <numerusform>%n new finding.</numerusform>
            <numerusform>%n new findings.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n question(s) had no room: a quiz holds 500.</source>
        <translation>
            <numerusform>%n question had no room: a quiz holds 500.</numerusform>
            <numerusform>%n questions had no room: a quiz holds 500.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>… and %n more like these.</source>
        <translation>
            <numerusform>… and %n more like this.</numerusform>
            <numerusform>… and %n more like these.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Question(s) %1 differ from the quiz as saved.</source>
        <translation>
            <numerusform>Question %1 differs from the quiz as saved.</numerusform>
            <numerusform>Questions %1 differ from the quiz as saved.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Question(s) %1 are new.</source>
        <translation>
            <numerusform>Question %1 is new.</numerusform>
            <numerusform>Questions %1 are new.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>. %n text(s) were mended to fit data.txt: straight double quotes became typographic ones, line breaks blanks.</source>
        <translation>
            <numerusform>. %n text was mended to fit data.txt: straight double quotes became typographic ones, line breaks blanks.</numerusform>
            <numerusform>. %n texts were mended to fit data.txt: straight double quotes became typographic ones, line breaks blanks.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>verakel::StartPage</name>
    <message numerus="yes">
        <source>%n question(s)</source>
        <translation>
            <numerusform>%n question</numerusform>
            <numerusform>%n questions</numerusform>
        </translation>
    </message>
</context>
</TS>
