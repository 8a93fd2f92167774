<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>Checker</name>
    <message>
        <source>the file is UTF-16 (%1) text without the byte-order mark that says so, and the game reads it as something else: save it again as UTF-8, or as &quot;Unicode&quot; in Notepad, which writes the mark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>this line is not UTF-8 like the rest of the file (pasted from another document?): because of it the whole file is read as Windows-1252, and every accented letter elsewhere shows wrongly. Type its accented letters again, or save the file as UTF-8</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>the texts on this line and on %n more line(s) are wrapped in typographic quotes (“ ”), as a word processor writes them: the game takes them as part of the text, and a comma inside a text splits it. Replace them with straight quotes (&quot;) around each text, for example with your editor&apos;s Replace</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>the texts on this line are wrapped in typographic quotes (“ ”), as a word processor writes them: the game takes them as part of the text, and a comma inside a text splits it. Replace them with straight quotes (&quot;) around each text, for example with your editor&apos;s Replace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the fields are separated by semicolons, but the game needs commas: export the spreadsheet as &quot;CSV (comma delimited)&quot;, or replace the semicolons between fields by commas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the fields are separated by tabs, but the game needs commas: export the spreadsheet as &quot;CSV (comma delimited)&quot;, or replace the tabs between fields by commas</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>this line has %n field(s) where the other lines have 6, so every later question is shifted: a comma outside quotes is a field separator (put texts with commas in double quotes)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>the game shows %1 as %2 and leaves out what follows its closing quote: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>. A spreadsheet writes a quote inside a text as two quotes, which the game cannot read: use typographic quotes (“ ”) inside texts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>. A straight quote inside a text ends the text: write the quotes inside it as typographic quotes (“ ”) or single quotes (&apos; &apos;)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>. Put the whole text inside the quotes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fault</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> and </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>data.txt holds no questions: the game shows its welcome picture and &quot;Question 0 / 0&quot;, and NEXT does nothing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>with %1 questions a wrong answer costs nothing (%2 / %1 rounds to 0), so the score stays at %3: split it into quizzes of fewer than %4 questions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>there is no data.txt in the quiz folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>data.txt cannot be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>data.txt cannot be read (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the game cannot start: %1 (error %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>there is no data.txt, but there is %1: convert it into a quiz with verakel-convert (verakel-convert %2 NEW-FOLDER), then check that folder (error %3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>this line names the columns (%1, %2 ...), and the game asks it as question 1: delete the line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the right answer is written as the letter %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the right answer is written as the number %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, as the other answers of this quiz are, but the game takes it as the text of another choice, so the wrong choice counts as right: write the text of the choice it means instead, %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, as the other answers of this quiz are: the game compares it with the choices&apos; texts, so no choice is right and pupils see &quot;Wrong! The answer is %2.&quot;: write the text of the choice it means instead, %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the question is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>choice %1 is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>choices %1 and %2 are the same, %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the right answer matches choices %1: each of them counts as right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the right answer %1 differs from choice %2 %3 only in letter case, blanks or how an accent is written, so as it stands no answer is right: the answer must match its choice exactly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the right answer %1 matches no choice: this question can never be answered right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the question %1 is too long for its box: only %2 shows (the whole text shows when the mouse rests on it)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>choice A %1 is too long for its box: only %2 shows (the whole text shows when the mouse rests on it)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>choice B %1 is too long for its box: only %2 shows (the whole text shows when the mouse rests on it)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>choice C %1 is too long for its box: only %2 shows (the whole text shows when the mouse rests on it)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>choice D %1 is too long for its box: only %2 shows (the whole text shows when the mouse rests on it)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the result line %1 is too long for its box: only %2 shows (the whole text shows when the mouse rests on it)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is %2 x %3 pixels: only its top-left %4 x %5 shows in the picture panel; make it %6 x %7 pixels or smaller</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is %2 x %3 pixels: pupils will see a dot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 ends before its picture does (a copy cut short?): part of it may be missing or garbled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a picture the game can read: the picture shown before it stays on screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>question %1 has no picture %2 and %3 is missing: the game stops there (error %4)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>question %1 has no picture %2 and %3 is not a picture the game can read: the game stops there (error %4)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is missing: the game stops at start (error %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is missing: the game stops after the last answer (error %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a picture the game can read: the game stops at start (error %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a picture the game can read: the game stops after the last answer (error %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not shown: the game shows pictures as GIF only, so the fallback picture shows instead: save it as %2, at most %3 x %4 pixels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is missing: the desktop&apos;s bell sounds instead on %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot be played: the desktop&apos;s bell sounds instead on %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 lasts longer than the game plays of a cue: only its first %2 seconds sound on %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 holds less sound than its header claims (a copy cut short?): the cue ends early on %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This cannot be mended here: in question %1 a comma inside typographic quotes has split a text in two. Import the quiz file instead (Quiz &gt; Import), which reads such quotes as quotes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NEXT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RESTART</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a right answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a wrong answer</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Converter</name>
    <message>
        <source>%1 already exists: name a new file, or add --force to replace it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the quiz file could not be written: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a quiz whose data.txt the game cannot read went into the quiz file %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n question(s) went into the quiz file %1</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1 already exists: name a new folder for the quiz, or add --force to replace the quiz in it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the quiz could not be written: %1; %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is as it was</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was not made</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a quiz whose data.txt the game cannot read came over into %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n question(s) came over into %1</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1: name the file .verakel (a quiz file), .xml (Moodle XML), .gift, .aiken, .txt (Aiken), .csv or .tsv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is a question of the kind &quot;%1&quot;, not multiple choice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it takes several answers, not one</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the part marks for %1 are dropped: the game counts one right answer, and the others as wrong</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file %1 is not a picture, and a question shows only a picture: left out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the picture %1 is empty: the fallback picture shows instead</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the picture %1 is left out: the file holds more picture data than a quiz can use; the fallback picture shows instead</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>line %1: the file ends before its XML does (cut off in a download or a copy?), so none of it is taken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>line %1: the file is not well-formed XML (%2), so none of it is taken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>content.xml is missing: the spreadsheet is damaged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a picture on the sheet is anchored to the page, not to a cell, so it belongs to no question: left out (anchor it to its question&apos;s cell)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the picture is too large to convert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not a picture that can be read (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its colours could not be reduced to a palette</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the GIF could not be written (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>read as a table: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>read as Aiken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>read as GIFT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not there</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is larger than %2 MB, more than any quiz file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>read as Moodle XML</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>only the first %1 MB of %2 are read: a quiz of 500 questions never needs more, and the rest is left out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the picture %1 is not beside the source: the fallback picture shows instead</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the picture %1 cannot be read: the fallback picture shows instead</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the picture %1: %2: the fallback picture shows instead</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the end of %1 is missing (cut short in a copy?): only its top part shows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is a file: name a new folder for the quiz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%n more note(s) about questions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>skipped: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%n more question(s) skipped</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n more question(s) left out: a quiz holds at most %1</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>no question came over: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: its straight double quotes became typographic ones (“ ”), which the quiz file can hold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: its line breaks became blanks, as a box shows one line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%n more picture(s) did not come over</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; the quiz it replaced is kept as data.txt.bak</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is one of the quiz&apos;s own files: name a file outside the quiz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the quiz cannot be read: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>skipped: its right answer matches none of its choices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its picture is left out: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not written: its text starts like a choice or an answer line (&quot;%1…&quot;), which Moodle would read as one</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: name the file .xml (Moodle XML), .gift, .aiken, .txt (Aiken), .csv or .tsv</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>left out, as this format cannot hold pictures (Moodle XML can): %n picture(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>no question could go out: %1 was not written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file could not be written: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, line %2: the spreadsheet is cut off or broken (%3), so none of it is taken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 unpacks to more than %2 MB, far more than any quiz needs, so none of it is taken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot be unpacked (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot be unpacked: the archive is damaged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> and </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>line %1, question %2: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>line %1: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>question %1: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>choice %1, &quot;%2&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the right answer &quot;%1&quot; is taken as %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the right answer &quot;%1&quot; is taken as %2: they differ only in letter case, blanks or how an accent is written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its right answer &quot;%1&quot; matches none of its choices, and differs only in letter case or blanks from %2 and from %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its right answer &quot;%1&quot; matches none of its choices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the question has no text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>one of its choices is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no choice is marked right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the right answer matches no choice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is longer than the %2 characters the game shows: it is cut there</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a choice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not a spreadsheet (not a zip archive)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is a zip archive, but neither an .ods nor an .xlsx spreadsheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the spreadsheet has no sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the spreadsheet has no sheet &quot;%1&quot;; its sheets are %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the questions are taken from the sheet &quot;%1&quot; (--sheet chooses another of %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OpenDocument spreadsheet, sheet &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Excel workbook, sheet &quot;%1&quot;, numbers as on a %2 desktop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is an Excel 97-2003 workbook (.xls), which the converter does not read: open it in Excel or LibreOffice and save it as .xlsx or .ods</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>row %1 comes before the column names: left out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rows %1 to %2 come before the column names: left out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>row %1 names the columns: skipped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>column A holds running numbers: left out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no column names the right answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the answer column holds letters A to D</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the answer column holds numbers 1 to 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the answer column holds the right choice&apos;s text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>row %1 has nothing in the question&apos;s columns: left out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cell %1 shows %2, the error of a formula that failed: mend it in the sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its picture is the one pasted into row %1 of the sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>comma-separated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>semicolon-separated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tab-separated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it has no answers in { }: a description, not a question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not a multiple-choice question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is a short-answer question, not multiple choice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no choice earns full marks, and the game takes one right answer (part marks for %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it ends without an ANSWER: line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>line %1 is neither its next choice nor its ANSWER: line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>xl/sharedStrings.xml holds more than %1 texts, far more than any quiz needs, so none of it is taken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cell %1 refers to a text that the workbook lacks (shared text %2): save the workbook again</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Editor</name>
    <message>
        <source>it is a link to a file that cannot be reached</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> and </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a save of this quiz file was interrupted and left %1 beside it; the quiz file is as it was last saved whole, and the next save removes what was left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing was saved: another program has changed %1 since it was opened</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing was saved: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing was saved: the quiz is too large for the memory at hand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing was saved: another program has changed this quiz on disk since it was opened (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing was saved, and the quiz is as it was: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing was saved, and the quiz file is as it was: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing was saved: %1 is not empty; choose a new folder for the copy</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FindingKinds</name>
    <message>
        <source>make the right answer match its choice exactly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>delete the row that names the columns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>write the right answer as its choice&apos;s text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>take off the typographic quotes around the texts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>make the photo the question&apos;s GIF picture</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MakerWindow</name>
    <message>
        <source>Pictures (*.jpg *.jpeg *.png *.bmp *.webp *.gif *.JPG *.JPEG *.PNG *.BMP *.WEBP *.GIF)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quiz files (*.verakel *.VERAKEL)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>the question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>choice A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>choice B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>choice C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>choice D</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the right answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a field</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Shows this help.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows the version.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>one folder at most; see --help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>too many arguments; see --help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1; see --help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the folder you are in cannot be read (has it been deleted?)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the folder %1 cannot be read (has it been deleted?)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no such folder or file: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no display to show the game on (DISPLAY is not set)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no display to show the game on (nothing answers at DISPLAY=%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1. Without a desktop, run it on a virtual screen: xvfb-run -a %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>verakel</name>
    <message>
        <source>Play a quiz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quizzes: quiz files and quiz folders&apos; data.txt (*.verakel data.txt DATA.TXT)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plays a multiple-choice quiz: its data.txt, pictures and sound cues.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The quiz: a quiz file (.verakel), a quiz folder, or its data.txt (default: the folder the game lies in).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asks for the quiz to play first (the desktop&apos;s &quot;Play a quiz&quot;).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>verakel-check</name>
    <message numerus="yes">
        <source>%n fault(s) that pupils will get wrong</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n warning(s) (a text cut off or a picture cropped, say)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The game cannot play this quiz through: %n error(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>; besides, %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1; %2. The game plays the quiz to the end.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1. The game plays the quiz to the end.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No faults: the game plays this quiz as intended; %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No problems: the game plays this quiz as intended.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1: %n question(s), read as %2</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>line %1, question %2: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>line %1: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checks a quiz for the Verakel game and lists every problem with its line.
Exit status: 0 the game plays the quiz as intended; 1 it plays to the end, but something shows or sounds wrong; 2 it cannot play the quiz through.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The quiz: a quiz file (.verakel), a quiz folder, or its data.txt (default: the current folder).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print the questions and findings as JSON.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>verakel-convert</name>
    <message>
        <source>Converts a quiz from a spreadsheet (CSV, TSV, .ods, .xlsx), Moodle XML, GIFT or Aiken into a new quiz folder or quiz file (.verakel) for the Verakel game, a quiz out to one of those formats, and a quiz folder into a quiz file and back.
Exit status: 0 every question came over; 1 some did not (each is named); 2 none did.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file to convert, or a quiz to write out: a quiz folder (or its data.txt) or a quiz file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The new quiz folder, or the file to write (.verakel, .xml, .gift, .aiken, .txt, .csv, .tsv).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace DEST when it exists: a quiz as a whole, once the new one is complete (its data.txt kept as data.txt.bak), or a file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The quiz a new one starts from (default: the installed template).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sheet of a workbook that holds the questions, by its name or number (default: the first that holds questions).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read an .xlsx workbook&apos;s numbers, dates and truth values as a desktop in this language shows them, e.g. de_DE (default: this desktop&apos;s).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>verakel-maker</name>
    <message>
        <source>Makes and mends quizzes for the Verakel game, and plays them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The quiz to open: a quiz file (.verakel), a quiz folder, or its data.txt.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>verakel::AnswerDelegate</name>
    <message>
        <source>Right answer</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>verakel::DiskWatch</name>
    <message>
        <source>&amp;Take in the changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reads the quiz as it is on disk now and puts your edits on top of it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save a &amp;copy…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saves your version of the quiz into another folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another program has changed this quiz on disk (%1). Your edits here are kept; nothing is overwritten without asking.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>verakel::MakerWindow</name>
    <message>
        <source>&amp;Quiz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New quiz…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name the new quiz&apos;s folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open a quiz…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open a quiz file, or the data.txt of a quiz folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quizzes (*.verakel *.VERAKEL data.txt DATA.TXT Data.txt);;%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open &amp;recent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save a &amp;copy…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;hare with pupils…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Shift+E</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;lose the quiz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Import a spreadsheet or Moodle quiz…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+I</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Export to Moodle, GIFT, Aiken or CSV…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+E</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Redo: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add a question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete the question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Del</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n question(s) deleted: Undo (%1) brings them back.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>D&amp;uplicate the question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+D</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move &amp;up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alt+Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move do&amp;wn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alt+Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy the questions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Paste questions</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n question(s) were not pasted: a quiz holds at most 500 questions.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n question(s) pasted</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Pictures and sounds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Choose the question&apos;s picture…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Remove the question&apos;s picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Shift+P</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the &amp;welcome picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the &amp;fallback picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the c&amp;losing picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace %1…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NRAW</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace the sound of %1…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sounds (*.wav *.WAV)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The &amp;preview and the findings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Mend all that can be mended</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+M</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quiz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The quiz cannot be opened: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no quiz at %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game cannot read this quiz: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import reads it as a spreadsheet, GIFT or Aiken file would be read; saving then writes it as the game reads it, keeping the old file as data.txt.bak.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It could not be imported either:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The new quiz could not be made: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This quiz cannot be saved where it is: its folder, or the folder above it, is read-only.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save a copy…</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>. %n text(s) were mended to fit the quiz file: straight double quotes became typographic ones, line breaks blanks.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Take the changes in (your edits go on top of them, and the step can be undone), or save your version as a copy in another folder?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take in the changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The quiz on disk cannot be read: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>take in the changes made on disk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The changes on disk are taken in. Question(s) %1 had been changed both here and on disk: your version is kept. Undo takes the changes out again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (copy)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name the copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name the folder for the copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>… and more: the findings beside the grid list them all.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Question %1: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This quiz cannot be shared yet: the game could not play it through.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Pupils would see something other than you meant in %n place(s):</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Share the quiz all the same?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Share it all the same</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Share with pupils</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The quiz file could not be written: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shared as %1: pupils play it with a double-click.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the changes to this quiz first?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discard the changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game could not be started: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import a quiz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quizzes (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export the quiz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Questions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>As a pupil sees it:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview of the question in the game&apos;s window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This quiz cannot be saved where it is: its folder, or the folder above it, is read-only. It can be looked at and played, and saved as a copy elsewhere (Save a copy…).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What the checker &amp;finds in the saved quiz:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Findings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Mend</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mends the finding chosen above, as one step you can undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mend &amp;all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mends every finding that can be mended, as one step you can undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> [can be mended]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mended (save to keep it): </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing here can be mended: the findings left need you.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mend all that can be mended</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n time(s): %1</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Mended, as one step that Undo takes back:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot be used: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The end of %1 is missing (cut short in a copy?): only its top part shows.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is in the quiz folder but cannot be opened: it is kept as it is. Make it readable, or remove it, to replace it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>replace %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verakel Quiz Maker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This could not be done: %1. The quiz in the maker is as it was before.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A quiz holds at most 500 questions.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The quiz holds 500 questions, as many as a quiz can.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>verakel::QuestionModel</name>
    <message>
        <source>none: &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What the checker finds in the question, as you type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choice A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choice B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choice C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choice D</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>edit question %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>add a question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>delete a question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>delete questions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>duplicate a question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>move a question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>change a picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>paste questions</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>verakel::StartPage</name>
    <message>
        <source>not there any more</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n question(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>the game cannot read its data.txt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verakel Quiz Maker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quizzes for the Verakel game: questions with four choices, a picture each, and sounds. Choose how to begin.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New quiz…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A new quiz folder with two example questions to change, the welcome and closing pictures and the sounds.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open a quiz…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A quiz folder, or its data.txt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Import a spreadsheet or Moodle file…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Made in another program: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Recent quizzes:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recent quizzes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None yet: the quizzes you open show here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New quizzes are kept in %1, each in a folder of its own. To give a quiz to pupils, choose Quiz → Share with pupils: it becomes one file that plays with a double-click.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
