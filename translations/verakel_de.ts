<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Checker</name>
    <message>
        <source>the file is UTF-16 (%1) text without the byte-order mark that says so, and the game reads it as something else: save it again as UTF-8, or as &quot;Unicode&quot; in Notepad, which writes the mark</source>
        <translation>die Datei ist UTF-16-Text (%1) ohne die Byte-Order-Markierung, die das anzeigt, und das Spiel liest ihn als etwas anderes: speichern Sie sie erneut als UTF-8 oder im Editor als „Unicode“, der die Markierung schreibt</translation>
    </message>
    <message>
        <source>this line is not UTF-8 like the rest of the file (pasted from another document?): because of it the whole file is read as Windows-1252, and every accented letter elsewhere shows wrongly. Type its accented letters again, or save the file as UTF-8</source>
        <translation>diese Zeile ist nicht UTF-8 wie der Rest der Datei (aus einem anderen Dokument eingefügt?): deshalb wird die ganze Datei als Windows-1252 gelesen, und jeder Umlaut an anderer Stelle wird falsch angezeigt. Tippen Sie ihre Umlaute und Akzente neu, oder speichern Sie die Datei als UTF-8</translation>
    </message>
    <message numerus="yes">
        <source>the texts on this line and on %n more line(s) are wrapped in typographic quotes (“ ”), as a word processor writes them: the game takes them as part of the text, and a comma inside a text splits it. Replace them with straight quotes (&quot;) around each text, for example with your editor&apos;s Replace</source>
        <translation>
            <numerusform>die Texte in dieser Zeile und in %n weiteren Zeile stehen in typografischen Anführungszeichen (“ ”), wie ein Textverarbeitungsprogramm sie schreibt: das Spiel nimmt sie als Teil des Textes, und ein Komma in einem Text teilt ihn. Ersetzen Sie sie durch gerade Anführungszeichen (&quot;) um jeden Text, etwa mit „Ersetzen“ Ihres Editors</numerusform>
            <numerusform>die Texte in dieser Zeile und in %n weiteren Zeilen stehen in typografischen Anführungszeichen (“ ”), wie ein Textverarbeitungsprogramm sie schreibt: das Spiel nimmt sie als Teil des Textes, und ein Komma in einem Text teilt ihn. Ersetzen Sie sie durch gerade Anführungszeichen (&quot;) um jeden Text, etwa mit „Ersetzen“ Ihres Editors</numerusform>
        </translation>
    </message>
    <message>
        <source>the texts on this line are wrapped in typographic quotes (“ ”), as a word processor writes them: the game takes them as part of the text, and a comma inside a text splits it. Replace them with straight quotes (&quot;) around each text, for example with your editor&apos;s Replace</source>
        <translation>die Texte in dieser Zeile stehen in typografischen Anführungszeichen (“ ”), wie ein Textverarbeitungsprogramm sie schreibt: das Spiel nimmt sie als Teil des Textes, und ein Komma in einem Text teilt ihn. Ersetzen Sie sie durch gerade Anführungszeichen (&quot;) um jeden Text, etwa mit „Ersetzen“ Ihres Editors</translation>
    </message>
    <message>
        <source>the fields are separated by semicolons, but the game needs commas: export the spreadsheet as &quot;CSV (comma delimited)&quot;, or replace the semicolons between fields by commas</source>
        <translation>die Felder sind durch Semikolons getrennt, aber das Spiel braucht Kommas: exportieren Sie die Tabelle als „CSV (Trennzeichen-getrennt)“ mit Komma, oder ersetzen Sie die Semikolons zwischen den Feldern durch Kommas</translation>
    </message>
    <message>
        <source>the fields are separated by tabs, but the game needs commas: export the spreadsheet as &quot;CSV (comma delimited)&quot;, or replace the tabs between fields by commas</source>
        <translation>die Felder sind durch Tabulatoren getrennt, aber das Spiel braucht Kommas: exportieren Sie die Tabelle als „CSV (Trennzeichen-getrennt)“ mit Komma, oder ersetzen Sie die Tabulatoren zwischen den Feldern durch Kommas</translation>
    </message>
    <message numerus="yes">
        <source>this line has %n field(s) where the other lines have 6, so every later question is shifted: a comma outside quotes is a field separator (put texts with commas in double quotes)</source>
        <translation>
            <numerusform>diese Zeile hat %n Feld, wo die anderen Zeilen 6 haben, daher ist jede spätere Frage verschoben: ein Komma außerhalb von Anführungszeichen trennt Felder (setzen Sie Texte mit Kommas in doppelte Anführungszeichen)</numerusform>
            <numerusform>diese Zeile hat %n Felder, wo die anderen Zeilen 6 haben, daher ist jede spätere Frage verschoben: ein Komma außerhalb von Anführungszeichen trennt Felder (setzen Sie Texte mit Kommas in doppelte Anführungszeichen)</numerusform>
        </translation>
    </message>
    <message>
        <source>the game shows %1 as %2 and leaves out what follows its closing quote: %3</source>
        <translation>das Spiel zeigt %1 als %2 und lässt weg, was nach dem schließenden Anführungszeichen folgt: %3</translation>
    </message>
    <message>
        <source>. A spreadsheet writes a quote inside a text as two quotes, which the game cannot read: use typographic quotes (“ ”) inside texts</source>
        <translation>. Eine Tabellenkalkulation schreibt ein Anführungszeichen in einem Text als zwei Anführungszeichen, was das Spiel nicht lesen kann: nehmen Sie in Texten typografische Anführungszeichen (“ ”)</translation>
    </message>
    <message>
        <source>. A straight quote inside a text ends the text: write the quotes inside it as typographic quotes (“ ”) or single quotes (&apos; &apos;)</source>
        <translation>. Ein gerades Anführungszeichen in einem Text beendet den Text: schreiben Sie Anführungszeichen darin als typografische (“ ”) oder einfache (&apos; &apos;)</translation>
    </message>
    <message>
        <source>. Put the whole text inside the quotes</source>
        <translation>. Setzen Sie den ganzen Text in die Anführungszeichen</translation>
    </message>
    <message>
        <source>note</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>fault</source>
        <translation>Mangel</translation>
    </message>
    <message>
        <source>error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>data.txt holds no questions: the game shows its welcome picture and &quot;Question 0 / 0&quot;, and NEXT does nothing</source>
        <translation>data.txt enthält keine Fragen: das Spiel zeigt sein Begrüßungsbild und „Question 0 / 0“, und NEXT tut nichts</translation>
    </message>
    <message>
        <source>with %1 questions a wrong answer costs nothing (%2 / %1 rounds to 0), so the score stays at %3: split it into quizzes of fewer than %4 questions</source>
        <translation>bei %1 Fragen kostet eine falsche Antwort nichts (%2 / %1 wird zu 0 gerundet), daher bleibt der Punktestand bei %3: teilen Sie es in Quizze mit weniger als %4 Fragen</translation>
    </message>
    <message>
        <source>there is no data.txt in the quiz folder</source>
        <translation>im Quiz-Ordner gibt es keine data.txt</translation>
    </message>
    <message>
        <source>data.txt cannot be read</source>
        <translation>data.txt kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>data.txt cannot be read (%1)</source>
        <translation>data.txt kann nicht gelesen werden (%1)</translation>
    </message>
    <message>
        <source>the game cannot start: %1 (error %2)</source>
        <translation>das Spiel kann nicht starten: %1 (Fehler %2)</translation>
    </message>
    <message>
        <source>there is no data.txt, but there is %1: convert it into a quiz with verakel-convert (verakel-convert %2 NEW-FOLDER), then check that folder (error %3)</source>
        <translation>es gibt keine data.txt, aber es gibt %1: wandeln Sie es mit verakel-convert in ein Quiz um (verakel-convert %2 NEUER-ORDNER) und prüfen Sie dann diesen Ordner (Fehler %3)</translation>
    </message>
    <message>
        <source>this line names the columns (%1, %2 ...), and the game asks it as question 1: delete the line</source>
        <translation>diese Zeile benennt die Spalten (%1, %2 ...), und das Spiel stellt sie als Frage 1: löschen Sie die Zeile</translation>
    </message>
    <message>
        <source>the right answer is written as the letter %1</source>
        <translation>die richtige Antwort ist als Buchstabe %1 geschrieben</translation>
    </message>
    <message>
        <source>the right answer is written as the number %1</source>
        <translation>die richtige Antwort ist als Zahl %1 geschrieben</translation>
    </message>
    <message>
        <source>%1, as the other answers of this quiz are, but the game takes it as the text of another choice, so the wrong choice counts as right: write the text of the choice it means instead, %2</source>
        <translation>%1, wie die anderen Antworten dieses Quiz, aber das Spiel nimmt sie als Text einer anderen Antwortmöglichkeit, so dass die falsche als richtig zählt: Schreiben Sie stattdessen den Text der gemeinten Antwortmöglichkeit, %2</translation>
    </message>
    <message>
        <source>%1, as the other answers of this quiz are: the game compares it with the choices&apos; texts, so no choice is right and pupils see &quot;Wrong! The answer is %2.&quot;: write the text of the choice it means instead, %3</source>
        <translation>%1, wie die anderen Antworten dieses Quiz: Das Spiel vergleicht sie mit den Texten der Antwortmöglichkeiten, daher ist keine richtig, und die Schüler sehen „Wrong! The answer is %2.“: Schreiben Sie stattdessen den Text der gemeinten Antwortmöglichkeit, %3</translation>
    </message>
    <message>
        <source>the question is empty</source>
        <translation>die Frage ist leer</translation>
    </message>
    <message>
        <source>choice %1 is empty</source>
        <translation>Antwortmöglichkeit %1 ist leer</translation>
    </message>
    <message>
        <source>choices %1 and %2 are the same, %3</source>
        <translation>die Antwortmöglichkeiten %1 und %2 sind gleich, %3</translation>
    </message>
    <message>
        <source>the right answer matches choices %1: each of them counts as right</source>
        <translation>die richtige Antwort passt zu den Antwortmöglichkeiten %1: Jede davon zählt als richtig</translation>
    </message>
    <message>
        <source>the right answer %1 differs from choice %2 %3 only in letter case, blanks or how an accent is written, so as it stands no answer is right: the answer must match its choice exactly</source>
        <translation>die richtige Antwort %1 unterscheidet sich von Antwortmöglichkeit %2 %3 nur in Groß- und Kleinschreibung, Leerzeichen oder der Schreibweise eines Akzents, daher ist so keine Antwortmöglichkeit richtig: Die richtige Antwort muss genau ihrer Antwortmöglichkeit entsprechen</translation>
    </message>
    <message>
        <source>the right answer %1 matches no choice: this question can never be answered right</source>
        <translation>die richtige Antwort %1 passt zu keiner Antwortmöglichkeit: Diese Frage kann nie richtig beantwortet werden</translation>
    </message>
    <message>
        <source>%1 is %2 x %3 pixels: only its top-left %4 x %5 shows in the picture panel; make it %6 x %7 pixels or smaller</source>
        <translation>%1 ist %2 x %3 Pixel groß: nur der Ausschnitt oben links von %4 x %5 erscheint im Bildfeld; machen Sie es %6 x %7 Pixel groß oder kleiner</translation>
    </message>
    <message>
        <source>%1 is %2 x %3 pixels: pupils will see a dot</source>
        <translation>%1 ist %2 x %3 Pixel groß: die Schüler sehen einen Punkt</translation>
    </message>
    <message>
        <source>%1 ends before its picture does (a copy cut short?): part of it may be missing or garbled</source>
        <translation>%1 endet vor seinem Bild (eine abgebrochene Kopie?): ein Teil davon kann fehlen oder verfälscht sein</translation>
    </message>
    <message>
        <source>%1 is not a picture the game can read: the picture shown before it stays on screen</source>
        <translation>%1 ist kein Bild, das das Spiel lesen kann: das vorher gezeigte Bild bleibt stehen</translation>
    </message>
    <message>
        <source>question %1 has no picture %2 and %3 is missing: the game stops there (error %4)</source>
        <translation>Frage %1 hat kein Bild %2, und %3 fehlt: das Spiel hält dort an (Fehler %4)</translation>
    </message>
    <message>
        <source>question %1 has no picture %2 and %3 is not a picture the game can read: the game stops there (error %4)</source>
        <translation>Frage %1 hat kein Bild %2, und %3 ist kein Bild, das das Spiel lesen kann: das Spiel hält dort an (Fehler %4)</translation>
    </message>
    <message>
        <source>%1 is missing: the game stops at start (error %2)</source>
        <translation>%1 fehlt: das Spiel hält beim Start an (Fehler %2)</translation>
    </message>
    <message>
        <source>%1 is missing: the game stops after the last answer (error %2)</source>
        <translation>%1 fehlt: das Spiel hält nach der letzten Antwort an (Fehler %2)</translation>
    </message>
    <message>
        <source>%1 is not a picture the game can read: the game stops at start (error %2)</source>
        <translation>%1 ist kein Bild, das das Spiel lesen kann: das Spiel hält beim Start an (Fehler %2)</translation>
    </message>
    <message>
        <source>%1 is not a picture the game can read: the game stops after the last answer (error %2)</source>
        <translation>%1 ist kein Bild, das das Spiel lesen kann: das Spiel hält nach der letzten Antwort an (Fehler %2)</translation>
    </message>
    <message>
        <source>%1 is not shown: the game shows pictures as GIF only, so the fallback picture shows instead: save it as %2, at most %3 x %4 pixels</source>
        <translation>%1 wird nicht gezeigt: das Spiel zeigt nur GIF-Bilder, daher erscheint das Ersatzbild: speichern Sie es als %2, höchstens %3 x %4 Pixel</translation>
    </message>
    <message>
        <source>%1 is missing: the desktop&apos;s bell sounds instead on %2</source>
        <translation>%1 fehlt: stattdessen ertönt der Signalton des Desktops bei %2</translation>
    </message>
    <message>
        <source>%1 cannot be played: the desktop&apos;s bell sounds instead on %2</source>
        <translation>%1 kann nicht abgespielt werden: stattdessen ertönt der Signalton des Desktops bei %2</translation>
    </message>
    <message>
        <source>%1 lasts longer than the game plays of a cue: only its first %2 seconds sound on %3</source>
        <translation>%1 dauert länger, als das Spiel einen Klang spielt: nur seine ersten %2 Sekunden erklingen bei %3</translation>
    </message>
    <message>
        <source>%1 holds less sound than its header claims (a copy cut short?): the cue ends early on %2</source>
        <translation>%1 enthält weniger Klang, als sein Kopf angibt (eine abgebrochene Kopie?): der Klang endet bei %2 zu früh</translation>
    </message>
    <message>
        <source>This cannot be mended here: in question %1 a comma inside typographic quotes has split a text in two. Import the quiz file instead (Quiz &gt; Import), which reads such quotes as quotes.</source>
        <translation>Das kann hier nicht behoben werden: in Frage %1 hat ein Komma in typografischen Anführungszeichen einen Text in zwei geteilt. Importieren Sie die Quizdatei stattdessen (Quiz &gt; Importieren), das solche Anführungszeichen als Anführungszeichen liest.</translation>
    </message>
    <message>
        <source>NEXT</source>
        <translation>NEXT</translation>
    </message>
    <message>
        <source>RESTART</source>
        <translation>RESTART</translation>
    </message>
    <message>
        <source>a right answer</source>
        <translation>einer richtigen Antwort</translation>
    </message>
    <message>
        <source>a wrong answer</source>
        <translation>einer falschen Antwort</translation>
    </message>
    <message numerus="yes">
        <source> (%n more line(s) like it)</source>
        <translation>
            <numerusform> (und %n weitere Zeile wie sie)</numerusform>
            <numerusform> (und %n weitere Zeilen wie sie)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>no picture of its own for question(s) %1: %2 shows instead</source>
        <translation>
            <numerusform>kein eigenes Bild für Frage %1: %2 erscheint stattdessen</numerusform>
            <numerusform>kein eigenes Bild für die Fragen %1: %2 erscheint stattdessen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>picture(s) for no question (the quiz has %2): %1; if they come from another quiz, the pictures of this quiz&apos;s questions may too</source>
        <translation>
            <numerusform>Bild zu keiner Frage (das Quiz hat %2): %1; stammt es aus einem anderen Quiz, dann vielleicht auch die Bilder der Fragen dieses Quiz</numerusform>
            <numerusform>Bilder zu keiner Frage (das Quiz hat %2): %1; stammen sie aus einem anderen Quiz, dann vielleicht auch die Bilder der Fragen dieses Quiz</numerusform>
        </translation>
    </message>
    <message>
        <source>data.txt is %1, not the quiz&apos;s text: the game would show its bytes as questions; convert it into a quiz with verakel-convert (verakel-convert data.txt NEW-FOLDER)</source>
        <translation>data.txt ist %1, nicht der Text des Quiz: Das Spiel würde seine Bytes als Fragen zeigen; wandeln Sie sie mit verakel-convert in ein Quiz um (verakel-convert data.txt NEUER-ORDNER)</translation>
    </message>
    <message>
        <source>the result line</source>
        <translation>die Ergebniszeile</translation>
    </message>
    <message>
        <source>%1 %2 is too long for its box: only %3 shows (the whole text shows when the mouse rests on it)</source>
        <translation>%1 %2 passt nicht ganz in ihr Feld: nur %3 ist zu sehen (der ganze Text erscheint, wenn die Maus darauf ruht)</translation>
    </message>
</context>
<context>
    <name>Converter</name>
    <message>
        <source>%1 already exists: name a new file, or add --force to replace it</source>
        <translation>%1 gibt es schon: nennen Sie eine neue Datei, oder fügen Sie --force hinzu, um sie zu ersetzen</translation>
    </message>
    <message>
        <source>the quiz file could not be written: %1</source>
        <translation>die Quizdatei konnte nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>a quiz whose data.txt the game cannot read went into the quiz file %1</source>
        <translation>ein Quiz, dessen data.txt das Spiel nicht lesen kann, kam in die Quizdatei %1</translation>
    </message>
    <message numerus="yes">
        <source>%n question(s) went into the quiz file %1</source>
        <translation>
            <numerusform>%n Frage kam in die Quizdatei %1</numerusform>
            <numerusform>%n Fragen kamen in die Quizdatei %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 already exists: name a new folder for the quiz, or add --force to replace the quiz in it</source>
        <translation>%1 gibt es schon: nennen Sie einen neuen Ordner für das Quiz, oder fügen Sie --force hinzu, um das Quiz darin zu ersetzen</translation>
    </message>
    <message>
        <source>the quiz could not be written: %1; %2</source>
        <translation>das Quiz konnte nicht geschrieben werden: %1; %2</translation>
    </message>
    <message>
        <source>%1 is as it was</source>
        <translation>%1 ist wie zuvor</translation>
    </message>
    <message>
        <source>%1 was not made</source>
        <translation>%1 wurde nicht angelegt</translation>
    </message>
    <message>
        <source>a quiz whose data.txt the game cannot read came over into %1</source>
        <translation>ein Quiz, dessen data.txt das Spiel nicht lesen kann, kam nach %1</translation>
    </message>
    <message numerus="yes">
        <source>%n question(s) came over into %1</source>
        <translation>
            <numerusform>%n Frage kam nach %1</numerusform>
            <numerusform>%n Fragen kamen nach %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: name the file .verakel (a quiz file), .xml (Moodle XML), .gift, .aiken, .txt (Aiken), .csv or .tsv</source>
        <translation>%1: nennen Sie die Datei .verakel (eine Quizdatei), .xml (Moodle XML), .gift, .aiken, .txt (Aiken), .csv oder .tsv</translation>
    </message>
    <message>
        <source>it is a question of the kind &quot;%1&quot;, not multiple choice</source>
        <translation>es ist eine Frage der Art „%1“, keine Multiple-Choice-Frage</translation>
    </message>
    <message>
        <source>it takes several answers, not one</source>
        <translation>sie verlangt mehrere Antworten, nicht eine</translation>
    </message>
    <message>
        <source>the part marks for %1 are dropped: the game counts one right answer, and the others as wrong</source>
        <translation>die Teilpunkte für %1 entfallen: das Spiel zählt eine richtige Antwort und die anderen als falsch</translation>
    </message>
    <message>
        <source>the file %1 is not a picture, and a question shows only a picture: left out</source>
        <translation>die Datei %1 ist kein Bild, und eine Frage zeigt nur ein Bild: weggelassen</translation>
    </message>
    <message>
        <source>the picture %1 is empty: the fallback picture shows instead</source>
        <translation>das Bild %1 ist leer: das Ersatzbild erscheint stattdessen</translation>
    </message>
    <message>
        <source>the picture %1 is left out: the file holds more picture data than a quiz can use; the fallback picture shows instead</source>
        <translation>das Bild %1 ist weggelassen: die Datei enthält mehr Bilddaten, als ein Quiz brauchen kann; das Ersatzbild erscheint stattdessen</translation>
    </message>
    <message>
        <source>line %1: the file ends before its XML does (cut off in a download or a copy?), so none of it is taken</source>
        <translation>Zeile %1: die Datei endet vor ihrem XML (beim Herunterladen oder Kopieren abgebrochen?), daher wird nichts davon übernommen</translation>
    </message>
    <message>
        <source>line %1: the file is not well-formed XML (%2), so none of it is taken</source>
        <translation>Zeile %1: die Datei ist kein wohlgeformtes XML (%2), daher wird nichts davon übernommen</translation>
    </message>
    <message>
        <source>content.xml is missing: the spreadsheet is damaged</source>
        <translation>content.xml fehlt: die Tabelle ist beschädigt</translation>
    </message>
    <message>
        <source>a picture on the sheet is anchored to the page, not to a cell, so it belongs to no question: left out (anchor it to its question&apos;s cell)</source>
        <translation>ein Bild auf dem Blatt ist an der Seite verankert, nicht an einer Zelle, und gehört daher zu keiner Frage: weggelassen (verankern Sie es an der Zelle seiner Frage)</translation>
    </message>
    <message>
        <source>the picture is too large to convert</source>
        <translation>das Bild ist zu groß zum Umwandeln</translation>
    </message>
    <message>
        <source>it is not a picture that can be read (%1)</source>
        <translation>es ist kein lesbares Bild (%1)</translation>
    </message>
    <message>
        <source>its colours could not be reduced to a palette</source>
        <translation>seine Farben ließen sich nicht auf eine Palette bringen</translation>
    </message>
    <message>
        <source>the GIF could not be written (%1)</source>
        <translation>das GIF konnte nicht geschrieben werden (%1)</translation>
    </message>
    <message>
        <source>read as a table: %1</source>
        <translation>als Tabelle gelesen: %1</translation>
    </message>
    <message>
        <source>read as Aiken</source>
        <translation>als Aiken gelesen</translation>
    </message>
    <message>
        <source>read as GIFT</source>
        <translation>als GIFT gelesen</translation>
    </message>
    <message>
        <source>%1 is not there</source>
        <translation>%1 ist nicht vorhanden</translation>
    </message>
    <message>
        <source>%1 is larger than %2 MB, more than any quiz file</source>
        <translation>%1 ist größer als %2 MB, mehr als jede Quizdatei</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>read as Moodle XML</source>
        <translation>als Moodle XML gelesen</translation>
    </message>
    <message>
        <source>only the first %1 MB of %2 are read: a quiz of 500 questions never needs more, and the rest is left out</source>
        <translation>nur die ersten %1 MB von %2 werden gelesen: ein Quiz mit 500 Fragen braucht nie mehr, und der Rest wird weggelassen</translation>
    </message>
    <message>
        <source>the picture %1 is not beside the source: the fallback picture shows instead</source>
        <translation>das Bild %1 liegt nicht neben der Quelle: das Ersatzbild erscheint stattdessen</translation>
    </message>
    <message>
        <source>the picture %1 cannot be read: the fallback picture shows instead</source>
        <translation>das Bild %1 kann nicht gelesen werden: das Ersatzbild erscheint stattdessen</translation>
    </message>
    <message>
        <source>the picture %1: %2: the fallback picture shows instead</source>
        <translation>das Bild %1: %2: das Ersatzbild erscheint stattdessen</translation>
    </message>
    <message>
        <source>the end of %1 is missing (cut short in a copy?): only its top part shows</source>
        <translation>das Ende von %1 fehlt (beim Kopieren abgebrochen?): nur der obere Teil ist zu sehen</translation>
    </message>
    <message>
        <source>%1 is a file: name a new folder for the quiz</source>
        <translation>%1 ist eine Datei: nennen Sie einen neuen Ordner für das Quiz</translation>
    </message>
    <message numerus="yes">
        <source>%n more note(s) about questions</source>
        <translation>
            <numerusform>%n weiterer Hinweis zu Fragen</numerusform>
            <numerusform>%n weitere Hinweise zu Fragen</numerusform>
        </translation>
    </message>
    <message>
        <source>skipped: %1</source>
        <translation>übersprungen: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n more question(s) skipped</source>
        <translation>
            <numerusform>%n weitere Frage übersprungen</numerusform>
            <numerusform>%n weitere Fragen übersprungen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n more question(s) left out: a quiz holds at most %1</source>
        <translation>
            <numerusform>%n weitere Frage weggelassen: ein Quiz hat höchstens %1</numerusform>
            <numerusform>%n weitere Fragen weggelassen: ein Quiz hat höchstens %1</numerusform>
        </translation>
    </message>
    <message>
        <source>no question came over: %1</source>
        <translation>keine Frage kam herüber: %1</translation>
    </message>
    <message>
        <source>%1: its line breaks became blanks, as a box shows one line</source>
        <translation>%1: seine Zeilenumbrüche wurden zu Leerzeichen, da ein Feld eine Zeile zeigt</translation>
    </message>
    <message numerus="yes">
        <source>%n more picture(s) did not come over</source>
        <translation>
            <numerusform>%n weiteres Bild kam nicht herüber</numerusform>
            <numerusform>%n weitere Bilder kamen nicht herüber</numerusform>
        </translation>
    </message>
    <message>
        <source>; the quiz it replaced is kept as data.txt.bak</source>
        <translation>; das ersetzte Quiz bleibt als data.txt.bak erhalten</translation>
    </message>
    <message>
        <source>%1 is one of the quiz&apos;s own files: name a file outside the quiz</source>
        <translation>%1 ist eine Datei des Quiz selbst: nennen Sie eine Datei außerhalb des Quiz</translation>
    </message>
    <message>
        <source>the quiz cannot be read: %1</source>
        <translation>das Quiz kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>skipped: its right answer matches none of its choices</source>
        <translation>übersprungen: Ihre richtige Antwort passt zu keiner ihrer Antwortmöglichkeiten</translation>
    </message>
    <message>
        <source>its picture is left out: %1</source>
        <translation>sein Bild wird weggelassen: %1</translation>
    </message>
    <message>
        <source>not written: its text starts like a choice or an answer line (&quot;%1…&quot;), which Moodle would read as one</source>
        <translation>nicht geschrieben: Ihr Text beginnt wie eine Antwortmöglichkeit oder eine Lösungszeile („%1…“), die Moodle als solche lesen würde</translation>
    </message>
    <message>
        <source>%1: name the file .xml (Moodle XML), .gift, .aiken, .txt (Aiken), .csv or .tsv</source>
        <translation>%1: nennen Sie die Datei .xml (Moodle XML), .gift, .aiken, .txt (Aiken), .csv oder .tsv</translation>
    </message>
    <message numerus="yes">
        <source>left out, as this format cannot hold pictures (Moodle XML can): %n picture(s)</source>
        <translation>
            <numerusform>weggelassen, da dieses Format keine Bilder fassen kann (Moodle XML kann es): %n Bild</numerusform>
            <numerusform>weggelassen, da dieses Format keine Bilder fassen kann (Moodle XML kann es): %n Bilder</numerusform>
        </translation>
    </message>
    <message>
        <source>no question could go out: %1 was not written</source>
        <translation>keine Frage konnte hinaus: %1 wurde nicht geschrieben</translation>
    </message>
    <message>
        <source>the file could not be written: %1</source>
        <translation>die Datei konnte nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>%1, line %2: the spreadsheet is cut off or broken (%3), so none of it is taken</source>
        <translation>%1, Zeile %2: die Tabelle ist abgeschnitten oder beschädigt (%3), daher wird nichts davon übernommen</translation>
    </message>
    <message>
        <source>%1 unpacks to more than %2 MB, far more than any quiz needs, so none of it is taken</source>
        <translation>%1 entpackt sich zu mehr als %2 MB, weit mehr als ein Quiz braucht, daher wird nichts davon übernommen</translation>
    </message>
    <message>
        <source>line %1, question %2: </source>
        <translation>Zeile %1, Frage %2: </translation>
    </message>
    <message>
        <source>line %1: </source>
        <translation>Zeile %1: </translation>
    </message>
    <message>
        <source>question %1: </source>
        <translation>Frage %1: </translation>
    </message>
    <message>
        <source>choice %1, &quot;%2&quot;</source>
        <translation>Antwortmöglichkeit %1, „%2“</translation>
    </message>
    <message>
        <source>the right answer &quot;%1&quot; is taken as %2</source>
        <translation>die richtige Antwort „%1“ wird als %2 genommen</translation>
    </message>
    <message>
        <source>the right answer &quot;%1&quot; is taken as %2: they differ only in letter case, blanks or how an accent is written</source>
        <translation>die richtige Antwort „%1“ wird als %2 genommen: sie unterscheiden sich nur in Groß- und Kleinschreibung, Leerzeichen oder der Schreibweise eines Akzents</translation>
    </message>
    <message>
        <source>its right answer &quot;%1&quot; matches none of its choices, and differs only in letter case or blanks from %2 and from %3</source>
        <translation>ihre richtige Antwort „%1“ passt zu keiner ihrer Antwortmöglichkeiten und unterscheidet sich nur in Groß- und Kleinschreibung oder Leerzeichen von %2 und von %3</translation>
    </message>
    <message>
        <source>its right answer &quot;%1&quot; matches none of its choices</source>
        <translation>ihre richtige Antwort „%1“ passt zu keiner ihrer Antwortmöglichkeiten</translation>
    </message>
    <message>
        <source>the question has no text</source>
        <translation>die Frage hat keinen Text</translation>
    </message>
    <message>
        <source>one of its choices is empty</source>
        <translation>eine ihrer Antwortmöglichkeiten ist leer</translation>
    </message>
    <message>
        <source>no choice is marked right</source>
        <translation>keine Antwortmöglichkeit ist als richtig markiert</translation>
    </message>
    <message>
        <source>the right answer matches no choice</source>
        <translation>die richtige Antwort passt zu keiner Antwortmöglichkeit</translation>
    </message>
    <message>
        <source>%1 is longer than the %2 characters the game shows: it is cut there</source>
        <translation>%1 ist länger als die %2 Zeichen, die das Spiel zeigt: er wird dort abgeschnitten</translation>
    </message>
    <message>
        <source>a choice</source>
        <translation>eine Antwortmöglichkeit</translation>
    </message>
    <message>
        <source>it is not a spreadsheet (not a zip archive)</source>
        <translation>es ist keine Tabelle (kein ZIP-Archiv)</translation>
    </message>
    <message>
        <source>it is a zip archive, but neither an .ods nor an .xlsx spreadsheet</source>
        <translation>es ist ein ZIP-Archiv, aber weder eine .ods- noch eine .xlsx-Tabelle</translation>
    </message>
    <message>
        <source>the spreadsheet has no sheet</source>
        <translation>die Tabelle hat kein Blatt</translation>
    </message>
    <message>
        <source>the spreadsheet has no sheet &quot;%1&quot;; its sheets are %2</source>
        <translation>die Tabelle hat kein Blatt „%1“; ihre Blätter sind %2</translation>
    </message>
    <message>
        <source>the questions are taken from the sheet &quot;%1&quot; (--sheet chooses another of %2)</source>
        <translation>die Fragen stammen vom Blatt „%1“ (--sheet wählt ein anderes von %2)</translation>
    </message>
    <message>
        <source>OpenDocument spreadsheet, sheet &quot;%1&quot;</source>
        <translation>OpenDocument-Tabelle, Blatt „%1“</translation>
    </message>
    <message>
        <source>Excel workbook, sheet &quot;%1&quot;, numbers as on a %2 desktop</source>
        <translation>Excel-Arbeitsmappe, Blatt „%1“, Zahlen wie auf einem Desktop in %2</translation>
    </message>
    <message>
        <source>row %1 comes before the column names: left out</source>
        <translation>Zeile %1 steht vor den Spaltennamen: weggelassen</translation>
    </message>
    <message>
        <source>rows %1 to %2 come before the column names: left out</source>
        <translation>die Zeilen %1 bis %2 stehen vor den Spaltennamen: weggelassen</translation>
    </message>
    <message>
        <source>row %1 names the columns: skipped</source>
        <translation>Zeile %1 benennt die Spalten: übersprungen</translation>
    </message>
    <message>
        <source>column A holds running numbers: left out</source>
        <translation>Spalte A enthält laufende Nummern: weggelassen</translation>
    </message>
    <message>
        <source>no column names the right answer</source>
        <translation>keine Spalte benennt die richtige Antwort</translation>
    </message>
    <message>
        <source>the answer column holds letters A to D</source>
        <translation>die Lösungsspalte enthält Buchstaben von A bis D</translation>
    </message>
    <message>
        <source>the answer column holds numbers 1 to 4</source>
        <translation>die Lösungsspalte enthält Zahlen von 1 bis 4</translation>
    </message>
    <message>
        <source>the answer column holds the right choice&apos;s text</source>
        <translation>die Lösungsspalte enthält den Text der richtigen Antwortmöglichkeit</translation>
    </message>
    <message>
        <source>row %1 has nothing in the question&apos;s columns: left out</source>
        <translation>Zeile %1 hat nichts in den Spalten der Frage: weggelassen</translation>
    </message>
    <message>
        <source>cell %1 shows %2, the error of a formula that failed: mend it in the sheet</source>
        <translation>Zelle %1 zeigt %2, den Fehler einer Formel, die gescheitert ist: berichtigen Sie sie in der Tabelle</translation>
    </message>
    <message>
        <source>its picture is the one pasted into row %1 of the sheet</source>
        <translation>ihr Bild ist das in Zeile %1 der Tabelle eingefügte</translation>
    </message>
    <message>
        <source>comma-separated</source>
        <translation>durch Kommas getrennt</translation>
    </message>
    <message>
        <source>semicolon-separated</source>
        <translation>durch Semikolons getrennt</translation>
    </message>
    <message>
        <source>tab-separated</source>
        <translation>durch Tabulatoren getrennt</translation>
    </message>
    <message>
        <source>it has no answers in { }: a description, not a question</source>
        <translation>sie hat keine Antworten in { }: eine Beschreibung, keine Frage</translation>
    </message>
    <message>
        <source>it is not a multiple-choice question</source>
        <translation>es ist keine Multiple-Choice-Frage</translation>
    </message>
    <message>
        <source>it is a short-answer question, not multiple choice</source>
        <translation>es ist eine Frage mit Kurzantwort, keine Multiple-Choice-Frage</translation>
    </message>
    <message>
        <source>no choice earns full marks, and the game takes one right answer (part marks for %1)</source>
        <translation>keine Antwortmöglichkeit bringt die volle Punktzahl, und das Spiel nimmt eine richtige Antwort (Teilpunkte für %1)</translation>
    </message>
    <message>
        <source>it ends without an ANSWER: line</source>
        <translation>sie endet ohne ANSWER:-Zeile</translation>
    </message>
    <message>
        <source>line %1 is neither its next choice nor its ANSWER: line</source>
        <translation>Zeile %1 ist weder ihre nächste Antwortmöglichkeit noch ihre ANSWER:-Zeile</translation>
    </message>
    <message>
        <source>cell %1 refers to a text that the workbook lacks (shared text %2): save the workbook again</source>
        <translation>Zelle %1 verweist auf einen Text, den die Arbeitsmappe nicht hat (geteilter Text %2): speichern Sie die Arbeitsmappe neu</translation>
    </message>
    <message numerus="yes">
        <source>; %n skipped</source>
        <translation>
            <numerusform>; %n übersprungen</numerusform>
            <numerusform>; %n übersprungen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n question(s) went out to %1</source>
        <translation>
            <numerusform>%n Frage ging nach %1</numerusform>
            <numerusform>%n Fragen gingen nach %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>hidden in the sheet, left out: row(s) %1</source>
        <translation>
            <numerusform>im Blatt ausgeblendet, weggelassen: Zeile %1</numerusform>
            <numerusform>im Blatt ausgeblendet, weggelassen: Zeilen %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>hidden in the sheet, left out: column(s) %1</source>
        <translation>
            <numerusform>im Blatt ausgeblendet, weggelassen: Spalte %1</numerusform>
            <numerusform>im Blatt ausgeblendet, weggelassen: Spalten %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>line(s) %1 and more: the file is marked as UTF-8, but a byte there is not UTF-8; it shows as �: type that letter again</source>
        <translation>
            <numerusform>Zeile %1 und weitere: die Datei ist als UTF-8 gekennzeichnet, aber ein Byte dort ist kein UTF-8; es erscheint als �: tippen Sie diesen Buchstaben neu</numerusform>
            <numerusform>Zeilen %1 und weitere: die Datei ist als UTF-8 gekennzeichnet, aber ein Byte dort ist kein UTF-8; es erscheint als �: tippen Sie diesen Buchstaben neu</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>line(s) %1: the file is marked as UTF-8, but a byte there is not UTF-8; it shows as �: type that letter again</source>
        <translation>
            <numerusform>Zeile %1: die Datei ist als UTF-8 gekennzeichnet, aber ein Byte dort ist kein UTF-8; es erscheint als �: tippen Sie diesen Buchstaben neu</numerusform>
            <numerusform>Zeilen %1: die Datei ist als UTF-8 gekennzeichnet, aber ein Byte dort ist kein UTF-8; es erscheint als �: tippen Sie diesen Buchstaben neu</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>it has %n choice(s), and the game asks exactly 4</source>
        <translation>
            <numerusform>sie hat %n Antwortmöglichkeit, und das Spiel zeigt genau 4</numerusform>
            <numerusform>sie hat %n Antwortmöglichkeiten, und das Spiel zeigt genau 4</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n choices are marked right, and the game takes one right answer</source>
        <translation>
            <numerusform>%n Antwortmöglichkeit ist als richtig markiert, und das Spiel nimmt eine richtige Antwort</numerusform>
            <numerusform>%n Antwortmöglichkeiten sind als richtig markiert, und das Spiel nimmt eine richtige Antwort</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>not part of a question, left out: column(s) %1</source>
        <translation>
            <numerusform>nicht Teil einer Frage, weggelassen: Spalte %1</numerusform>
            <numerusform>nicht Teil einer Frage, weggelassen: Spalten %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>it has %n column(s); a question needs 6: the question, choices A to D and the right answer (and a seventh for a picture, if you like); or give the sheet a row naming its columns</source>
        <translation>
            <numerusform>sie hat %n Spalte; eine Frage braucht 6: die Frage, die Antwortmöglichkeiten A bis D und die richtige Antwort (und eine siebte für ein Bild, wenn Sie möchten); oder geben Sie dem Blatt eine Zeile, die seine Spalten benennt</numerusform>
            <numerusform>sie hat %n Spalten; eine Frage braucht 6: die Frage, die Antwortmöglichkeiten A bis D und die richtige Antwort (und eine siebte für ein Bild, wenn Sie möchten); oder geben Sie dem Blatt eine Zeile, die seine Spalten benennt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>left out, in rows without a question: %n picture(s)</source>
        <translation>
            <numerusform>weggelassen, in Zeilen ohne Frage: %n Bild</numerusform>
            <numerusform>weggelassen, in Zeilen ohne Frage: %n Bilder</numerusform>
        </translation>
    </message>
    <message>
        <source>Mac Roman</source>
        <translation>Mac Roman</translation>
    </message>
    <message>
        <source>%1 is named %2, but it is %3: read as such</source>
        <translation>%1 endet auf %2, ist aber %3: so gelesen</translation>
    </message>
    <message>
        <source>the picture %1 lies outside the source&apos;s folder, so it is left out: put it in that folder or one below it</source>
        <translation>das Bild %1 liegt außerhalb des Ordners der Quelle und wird daher weggelassen: Legen Sie es in diesen Ordner oder einen darunter</translation>
    </message>
    <message>
        <source>its picture %1 is missing from the workbook, which is damaged: insert the picture again</source>
        <translation>ihr Bild %1 fehlt in der Arbeitsmappe, die beschädigt ist: Fügen Sie das Bild erneut ein</translation>
    </message>
    <message>
        <source>its picture %1 is left out: the workbook holds more than %2 pictures</source>
        <translation>ihr Bild %1 wird weggelassen: Die Arbeitsmappe enthält mehr als %2 Bilder</translation>
    </message>
    <message>
        <source>its picture %1 is larger than %2 MB, far more than the game shows: left out (make it smaller and insert it again)</source>
        <translation>ihr Bild %1 ist größer als %2 MB, weit mehr, als das Spiel zeigt: weggelassen (verkleinern Sie es und fügen Sie es erneut ein)</translation>
    </message>
    <message>
        <source>its picture is a link to %1, outside the workbook: left out (insert the picture itself, not a link)</source>
        <translation>ihr Bild ist eine Verknüpfung zu %1, außerhalb der Arbeitsmappe: weggelassen (fügen Sie das Bild selbst ein, keine Verknüpfung)</translation>
    </message>
    <message>
        <source>the file&apos;s letters are read as %1, though read as %2 they look almost as right: if letters such as ä, é or ñ look wrong, save the file as UTF-8 and convert it again</source>
        <translation>die Buchstaben der Datei werden als %1 gelesen, obwohl sie als %2 gelesen fast ebenso richtig aussehen: Wenn Buchstaben wie ä, é oder ñ falsch aussehen, speichern Sie die Datei als UTF-8 und wandeln Sie sie erneut um</translation>
    </message>
    <message numerus="yes">
        <source>%n right answer(s) written as a sentence, such as &quot;%1&quot;, are read as the one letter or number in them</source>
        <translation>
            <numerusform>%n richtige Antwort, als Satz geschrieben wie „%1“, wird als der eine Buchstabe oder die eine Zahl darin gelesen</numerusform>
            <numerusform>%n richtige Antworten, als Satz geschrieben wie „%1“, werden als der eine Buchstabe oder die eine Zahl darin gelesen</numerusform>
        </translation>
    </message>
    <message>
        <source>Excel 97-2003 workbook, sheet &quot;%1&quot;, numbers as on a %2 desktop</source>
        <translation>Excel-97–2003-Arbeitsmappe, Tabelle „%1“, Zahlen wie auf einem %2-Desktop</translation>
    </message>
    <message>
        <source>rows %1 and %2 name the columns: skipped</source>
        <translation>Zeilen %1 und %2 benennen die Spalten: übersprungen</translation>
    </message>
    <message>
        <source>column %1 is taken as the right answer: no header names it, and each of its cells names one of its row&apos;s choices</source>
        <translation>Spalte %1 wird als richtige Antwort genommen: Keine Überschrift benennt sie, und jede ihrer Zellen nennt eine Antwortmöglichkeit ihrer Zeile</translation>
    </message>
    <message>
        <source>column %1 (&quot;%2&quot;) is taken as the right answer: each of its cells names one of its row&apos;s choices</source>
        <translation>Spalte %1 („%2“) wird als richtige Antwort genommen: Jede ihrer Zellen nennt eine Antwortmöglichkeit ihrer Zeile</translation>
    </message>
    <message>
        <source>cell %1 holds a formula with no computed value: open and save the file in a spreadsheet program</source>
        <translation>Zelle %1 enthält eine Formel ohne berechneten Wert: Öffnen und speichern Sie die Datei in einem Tabellenprogramm</translation>
    </message>
    <message>
        <source>its text is read as %1</source>
        <translation>ihr Text wird als %1 gelesen</translation>
    </message>
    <message>
        <source>it is larger than %1 MB, more than any quiz needs, so none of it is taken</source>
        <translation>sie ist größer als %1 MB, mehr als jedes Quiz braucht, daher wird nichts davon übernommen</translation>
    </message>
    <message>
        <source>it is an Excel 97-2003 workbook that cannot be read (damaged, or protected with a password): open it in Excel or LibreOffice and save it as .xlsx or .ods</source>
        <translation>es ist eine Excel-97–2003-Arbeitsmappe, die sich nicht lesen lässt (beschädigt oder mit einem Kennwort geschützt): Öffnen Sie sie in Excel oder LibreOffice und speichern Sie sie als .xlsx oder .ods</translation>
    </message>
    <message>
        <source>an Excel 97-2003 workbook is read without what this reader cannot see in it: number formats (50 % reads as 0.5, dates as this desktop&apos;s short date), truth values, the results of formulas, hidden rows and pictures; check those questions, or save the workbook as .xlsx and convert that</source>
        <translation>eine Excel-97–2003-Arbeitsmappe wird ohne das gelesen, was dieser Leser darin nicht sieht: Zahlenformate (50 % liest sich als 0,5, Daten im kurzen Datumsformat dieses Desktops), Wahrheitswerte, die Ergebnisse von Formeln, ausgeblendete Zeilen und Bilder; prüfen Sie diese Fragen, oder speichern Sie die Arbeitsmappe als .xlsx und wandeln Sie diese um</translation>
    </message>
    <message>
        <source>%1 holds more than %2 texts, far more than any quiz needs, so none of it is taken</source>
        <translation>%1 enthält mehr als %2 Texte, weit mehr als jedes Quiz braucht, daher wird nichts davon übernommen</translation>
    </message>
    <message numerus="yes">
        <source>no quiz file was made: the game cannot show %n of the quiz&apos;s picture(s) (%1); replace or remove them, and convert again</source>
        <translation>
            <numerusform>es wurde keine Quizdatei erstellt: Das Spiel kann %n Bild des Quiz nicht zeigen (%1); ersetzen oder entfernen Sie es und wandeln Sie erneut um</numerusform>
            <numerusform>es wurde keine Quizdatei erstellt: Das Spiel kann %n Bilder des Quiz nicht zeigen (%1); ersetzen oder entfernen Sie sie und wandeln Sie erneut um</numerusform>
        </translation>
    </message>
    <message>
        <source>read as a written test in Markdown</source>
        <translation>als Klassenarbeit in Markdown gelesen</translation>
    </message>
    <message>
        <source>read as a written test</source>
        <translation>als Klassenarbeit gelesen</translation>
    </message>
    <message>
        <source>read as a Word document</source>
        <translation>als Word-Dokument gelesen</translation>
    </message>
    <message>
        <source>read as an OpenDocument text</source>
        <translation>als OpenDocument-Text gelesen</translation>
    </message>
    <message>
        <source>read as a PDF</source>
        <translation>als PDF gelesen</translation>
    </message>
    <message>
        <source>%1 cannot be unpacked: the file is damaged</source>
        <translation>%1 lässt sich nicht entpacken: die Datei ist beschädigt</translation>
    </message>
    <message>
        <source>its picture %1 is missing from the document, which is damaged: insert the picture again</source>
        <translation>ihr Bild %1 fehlt im Dokument, das beschädigt ist: Fügen Sie das Bild erneut ein</translation>
    </message>
    <message>
        <source>its picture %1 is left out: the document holds more than %2 pictures</source>
        <translation>ihr Bild %1 wird weggelassen: das Dokument enthält mehr als %2 Bilder</translation>
    </message>
    <message>
        <source>its picture %1 is left out: the pictures add up to more than %2 MB (make them smaller)</source>
        <translation>ihr Bild %1 wird weggelassen: die Bilder sind zusammen größer als %2 MB (verkleinern Sie sie)</translation>
    </message>
    <message>
        <source>its picture %1 cannot be unpacked: the file is damaged</source>
        <translation>ihr Bild %1 lässt sich nicht entpacken: die Datei ist beschädigt</translation>
    </message>
    <message>
        <source>%1, line %2: the document is cut off or broken (%3), so none of it is taken</source>
        <translation>%1, Zeile %2: das Dokument ist abgeschnitten oder beschädigt (%3), daher wird nichts davon übernommen</translation>
    </message>
    <message>
        <source>right answers are read as marked %1</source>
        <translation>richtige Antworten werden als %1 markiert gelesen</translation>
    </message>
    <message>
        <source>skipped: %1: “%2”</source>
        <translation>übersprungen: %1: „%2“</translation>
    </message>
    <message>
        <source>not read (%1): “%2”</source>
        <translation>nicht gelesen (%1): „%2“</translation>
    </message>
    <message numerus="yes">
        <source>%n more line(s) not read</source>
        <translation>
            <numerusform>%n weitere Zeile nicht gelesen</numerusform>
            <numerusform>%n weitere Zeilen nicht gelesen</numerusform>
        </translation>
    </message>
    <message>
        <source>paragraph %1, question %2: </source>
        <translation>Absatz %1, Frage %2: </translation>
    </message>
    <message>
        <source>paragraph %1: </source>
        <translation>Absatz %1: </translation>
    </message>
    <message>
        <source>page %1, question %2: </source>
        <translation>Seite %1, Frage %2: </translation>
    </message>
    <message>
        <source>page %1: </source>
        <translation>Seite %1: </translation>
    </message>
    <message numerus="yes">
        <source>%n questions follow each other without a blank line between them, as GIFT needs: put one after each question</source>
        <translation>
            <numerusform>%n Frage folgt ohne Leerzeile, wie GIFT sie braucht: setzen Sie eine nach jede Frage</numerusform>
            <numerusform>%n Fragen folgen aufeinander ohne Leerzeile dazwischen, wie GIFT sie braucht: setzen Sie eine nach jede Frage</numerusform>
        </translation>
    </message>
    <message>
        <source>line %1 letters a choice in a small letter (&quot;%2&quot;): Aiken letters its choices in capitals (A. B. C. D.)</source>
        <translation>Zeile %1 bezeichnet eine Antwortmöglichkeit mit einem Kleinbuchstaben („%2“): Aiken bezeichnet seine Antwortmöglichkeiten mit Großbuchstaben (A. B. C. D.)</translation>
    </message>
    <message>
        <source>row %1 is taken as the row that names the columns: unlike the rows under it, its answer (&quot;%2&quot;) names none of its choices</source>
        <translation>Zeile %1 wird als die Zeile genommen, die die Spalten benennt: anders als die Zeilen darunter nennt ihre Lösung („%2“) keine ihrer Antwortmöglichkeiten</translation>
    </message>
    <message>
        <source>cell %1 shows nothing here: an Excel 97-2003 workbook does not give the converter a formula&apos;s result, and an empty cell looks the same; save the workbook as .xlsx or .ods and convert that</source>
        <translation>Zelle %1 zeigt hier nichts: eine Excel-97-2003-Arbeitsmappe gibt dem Konverter das Ergebnis einer Formel nicht, und eine leere Zelle sieht genauso aus; speichern Sie die Arbeitsmappe als .xlsx oder .ods und wandeln Sie diese um</translation>
    </message>
    <message>
        <source>column %1, hidden in the sheet, holds the right answers: it is read all the same</source>
        <translation>Spalte %1, im Blatt ausgeblendet, enthält die Lösungen: sie wird trotzdem gelesen</translation>
    </message>
    <message>
        <source>it is %1 that is damaged or cut off: its parts cannot be found, so nothing of it can be read. Open it in its program and save it again, or take an earlier copy</source>
        <translation>es ist %1, das beschädigt oder abgeschnitten ist: seine Teile sind nicht zu finden, daher kann nichts davon gelesen werden. Öffnen Sie es in seinem Programm und speichern Sie es erneut, oder nehmen Sie eine frühere Kopie</translation>
    </message>
    <message>
        <source>of the question</source>
        <translation>der Frage</translation>
    </message>
    <message>
        <source>%1: its straight double quotes became typographic ones (“ ”), which data.txt can hold</source>
        <translation>%1: seine geraden doppelten Anführungszeichen wurden zu typografischen (“ ”), die data.txt fassen kann</translation>
    </message>
</context>
<context>
    <name>Documents</name>
    <message>
        <source>an open question: it has no choices</source>
        <translation>eine offene Frage: sie hat keine Antwortmöglichkeiten</translation>
    </message>
    <message>
        <source>a true or false question: the game asks four choices</source>
        <translation>eine Richtig-oder-falsch-Frage: das Spiel fragt vier Antwortmöglichkeiten</translation>
    </message>
    <message>
        <source>it is not a Word document that can be read: it is damaged or of another kind</source>
        <translation>es ist kein lesbares Word-Dokument: es ist beschädigt oder von anderer Art</translation>
    </message>
    <message>
        <source>it is not an OpenDocument text that can be read: it is damaged or of another kind</source>
        <translation>es ist kein lesbarer OpenDocument-Text: er ist beschädigt oder von anderer Art</translation>
    </message>
    <message>
        <source>%1 lines that repeat at the top or foot of the pages are left out</source>
        <translation>%1 Zeilen, die sich oben oder unten auf den Seiten wiederholen, sind weggelassen</translation>
    </message>
    <message>
        <source>the PDF is too large to read</source>
        <translation>das PDF ist zu groß zum Lesen</translation>
    </message>
    <message>
        <source>the PDF is damaged and cannot be read</source>
        <translation>das PDF ist beschädigt und kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>the PDF is protected with a password: save it without one, or use the document it was made from</source>
        <translation>das PDF ist mit einem Passwort geschützt: Speichern Sie es ohne Passwort, oder nehmen Sie das Dokument, aus dem es gemacht wurde</translation>
    </message>
    <message>
        <source>only the first %1 pages are read</source>
        <translation>nur die ersten %1 Seiten werden gelesen</translation>
    </message>
    <message>
        <source>it is a scan: its pages are pictures without text. Use the document the test was written in (.docx, .odt), or type it in the maker</source>
        <translation>es ist ein Scan: seine Seiten sind Bilder ohne Text. Nehmen Sie das Dokument, in dem die Klassenarbeit geschrieben wurde (.docx, .odt), oder tippen Sie sie im Quiz-Maker ein</translation>
    </message>
    <message>
        <source>in bold</source>
        <translation>fett</translation>
    </message>
    <message>
        <source>in italics</source>
        <translation>kursiv</translation>
    </message>
    <message>
        <source>underlined</source>
        <translation>unterstrichen</translation>
    </message>
    <message>
        <source>highlighted</source>
        <translation>hervorgehoben</translation>
    </message>
    <message>
        <source>in colour</source>
        <translation>farbig</translation>
    </message>
    <message>
        <source>by a star, tick or ticked box</source>
        <translation>durch ein Sternchen, einen Haken oder ein angekreuztes Kästchen</translation>
    </message>
    <message>
        <source>by an answer line under the choices</source>
        <translation>durch eine Lösungszeile unter den Antwortmöglichkeiten</translation>
    </message>
    <message>
        <source>by a key of answers</source>
        <translation>durch einen Lösungsschlüssel</translation>
    </message>
    <message>
        <source>by a letter after the question</source>
        <translation>durch einen Buchstaben nach der Frage</translation>
    </message>
    <message>
        <source>the key of answers at the end numbers its answers once, but the questions are numbered from 1 again in each section: it is not taken</source>
        <translation>der Lösungsschlüssel am Ende zählt seine Lösungen einmal durch, die Fragen beginnen aber in jedem Abschnitt wieder bei 1: er wird nicht übernommen</translation>
    </message>
    <message>
        <source>before the first question</source>
        <translation>vor der ersten Frage</translation>
    </message>
    <message>
        <source>after question %1</source>
        <translation>nach Frage %1</translation>
    </message>
    <message>
        <source>an instruction repeated in every question</source>
        <translation>ein Hinweis, der in jeder Frage wiederkehrt</translation>
    </message>
    <message>
        <source>a heading, %1</source>
        <translation>eine Überschrift, %1</translation>
    </message>
    <message>
        <source>a picture, %1</source>
        <translation>ein Bild, %1</translation>
    </message>
    <message>
        <source>it asks for several answers, and the game takes one right answer</source>
        <translation>sie verlangt mehrere Antworten, und das Spiel nimmt eine richtige Antwort</translation>
    </message>
    <message>
        <source>no choice is marked right</source>
        <translation>keine Antwortmöglichkeit ist als richtig markiert</translation>
    </message>
    <message>
        <source>its right answer is not taken: the document marks answers both %1 and %2</source>
        <translation>ihre richtige Antwort wird nicht übernommen: das Dokument markiert Antworten sowohl %1 als auch %2</translation>
    </message>
    <message>
        <source>its answer line is empty: no answer is given</source>
        <translation>ihre Lösungszeile ist leer: keine Antwort ist angegeben</translation>
    </message>
    <message>
        <source>its answer line &quot;%1&quot; names none of its choices</source>
        <translation>ihre Lösungszeile „%1“ nennt keine ihrer Antwortmöglichkeiten</translation>
    </message>
    <message>
        <source>no choice is marked right (%1, as in the rest of the document)</source>
        <translation>keine Antwortmöglichkeit ist als richtig markiert (%1, wie im übrigen Dokument)</translation>
    </message>
    <message>
        <source>the choice marked %1 and the one marked %2 differ</source>
        <translation>die %1 markierte Antwortmöglichkeit und die %2 markierte unterscheiden sich</translation>
    </message>
    <message numerus="yes">
        <source>%n choices are marked %1, and the game takes one right answer</source>
        <translation>
            <numerusform>%n Antwortmöglichkeit ist %1 markiert, und das Spiel nimmt eine richtige Antwort</numerusform>
            <numerusform>%n Antwortmöglichkeiten sind %1 markiert, und das Spiel nimmt eine richtige Antwort</numerusform>
        </translation>
    </message>
    <message>
        <source>right answers are marked both %1 and %2, as many questions each way, and the two name other choices in some questions: none is taken until you say which way you meant</source>
        <translation>richtige Antworten sind sowohl %1 als auch %2 markiert, bei gleich vielen Fragen, und beide nennen in manchen Fragen andere Antwortmöglichkeiten: keine wird übernommen, bis Sie sagen, welche Art Sie meinten</translation>
    </message>
    <message>
        <source>the pictures of %1 page(s) are left out: an image on them is larger than any picture needs to be</source>
        <translation>die Bilder von %1 Seite(n) werden weggelassen: ein Bild darauf ist größer, als ein Bild je sein muss</translation>
    </message>
    <message>
        <source>%1 page(s) hold more text than a test&apos;s page, or took too long to read: only their first part is read</source>
        <translation>%1 Seite(n) enthalten mehr Text als die Seite einer Klassenarbeit oder brauchten zu lange: nur ihr erster Teil wird gelesen</translation>
    </message>
</context>
<context>
    <name>Editor</name>
    <message>
        <source>it is a link to a file that cannot be reached</source>
        <translation>es ist eine Verknüpfung zu einer Datei, die nicht erreichbar ist</translation>
    </message>
    <message>
        <source>a save of this quiz file was interrupted and left %1 beside it; the quiz file is as it was last saved whole, and the next save removes what was left</source>
        <translation>ein Speichern dieser Quizdatei wurde unterbrochen und hat %1 daneben hinterlassen; die Quizdatei ist, wie sie zuletzt vollständig gespeichert wurde, und das nächste Speichern entfernt den Rest</translation>
    </message>
    <message>
        <source>Nothing was saved: another program has changed %1 since it was opened</source>
        <translation>Nichts wurde gespeichert: ein anderes Programm hat %1 geändert, seit es geöffnet wurde</translation>
    </message>
    <message>
        <source>Nothing was saved: %1</source>
        <translation>Nichts wurde gespeichert: %1</translation>
    </message>
    <message>
        <source>Nothing was saved: the quiz is too large for the memory at hand</source>
        <translation>Nichts wurde gespeichert: das Quiz ist zu groß für den verfügbaren Speicher</translation>
    </message>
    <message>
        <source>Nothing was saved: another program has changed this quiz on disk since it was opened (%1)</source>
        <translation>Nichts wurde gespeichert: ein anderes Programm hat dieses Quiz auf der Festplatte geändert, seit es geöffnet wurde (%1)</translation>
    </message>
    <message>
        <source>Nothing was saved, and the quiz is as it was: %1</source>
        <translation>Nichts wurde gespeichert, und das Quiz ist wie zuvor: %1</translation>
    </message>
    <message>
        <source>Nothing was saved, and the quiz file is as it was: %1</source>
        <translation>Nichts wurde gespeichert, und die Quizdatei ist wie zuvor: %1</translation>
    </message>
    <message>
        <source>Nothing was saved: %1 is not empty; choose a new folder for the copy</source>
        <translation>Nichts wurde gespeichert: %1 ist nicht leer; wählen Sie einen neuen Ordner für die Kopie</translation>
    </message>
    <message numerus="yes">
        <source>texts longer than the %2 characters the game shows in question(s) %1: the maker keeps what the game shows, and the whole file stays as data.txt.bak when you save</source>
        <translation>
            <numerusform>Texte länger als die %2 Zeichen, die das Spiel zeigt, in Frage %1: der Quiz-Maker behält, was das Spiel zeigt, und die ganze Datei bleibt beim Speichern als data.txt.bak erhalten</numerusform>
            <numerusform>Texte länger als die %2 Zeichen, die das Spiel zeigt, in den Fragen %1: der Quiz-Maker behält, was das Spiel zeigt, und die ganze Datei bleibt beim Speichern als data.txt.bak erhalten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Saved %n question(s) in %1</source>
        <translation>
            <numerusform>%n Frage in %1 gespeichert</numerusform>
            <numerusform>%n Fragen in %1 gespeichert</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Saved a copy of %n question(s) in %1</source>
        <translation>
            <numerusform>eine Kopie mit %n Frage in %1 gespeichert</numerusform>
            <numerusform>eine Kopie mit %n Fragen in %1 gespeichert</numerusform>
        </translation>
    </message>
    <message>
        <source>the file is too large for the memory at hand</source>
        <translation>die Datei ist zu groß für den verfügbaren Speicher</translation>
    </message>
    <message>
        <source>it holds a quiz already</source>
        <translation>er enthält schon ein Quiz</translation>
    </message>
    <message>
        <source>the quiz template cannot be read: %1</source>
        <translation>die Quiz-Vorlage kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>the quiz template cannot be read</source>
        <translation>die Quiz-Vorlage kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>a save of this quiz file was interrupted and left %1 beside it, now cleared away; the quiz file is as it was last saved whole</source>
        <translation>ein Speichern dieser Quizdatei wurde unterbrochen und hat %1 daneben hinterlassen, jetzt weggeräumt; die Quizdatei ist so, wie sie zuletzt vollständig gespeichert wurde</translation>
    </message>
    <message>
        <source>question %1: its picture %2 has changed on disk since: the picture on disk now is shown</source>
        <translation>Frage %1: Ihr Bild %2 hat sich seitdem auf der Festplatte geändert: Das Bild, das jetzt dort ist, wird gezeigt</translation>
    </message>
    <message>
        <source>question %1: its picture %2 is no longer on disk, so it could not be recovered</source>
        <translation>Frage %1: Ihr Bild %2 ist nicht mehr auf der Festplatte und konnte daher nicht wiederhergestellt werden</translation>
    </message>
</context>
<context>
    <name>Example</name>
    <message>
        <source>Apple</source>
        <translation>Apfel</translation>
    </message>
    <message>
        <source>What is 2 + 3?</source>
        <translation>Was ist 2 + 3?</translation>
    </message>
    <message>
        <source>Which of these is a fruit?</source>
        <translation>Welche davon ist eine Frucht?</translation>
    </message>
    <message>
        <source>Carrot</source>
        <translation>Karotte</translation>
    </message>
    <message>
        <source>Potato</source>
        <translation>Kartoffel</translation>
    </message>
    <message>
        <source>Onion</source>
        <translation>Zwiebel</translation>
    </message>
</context>
<context>
    <name>FileKinds</name>
    <message>
        <source>a text file</source>
        <translation>eine Textdatei</translation>
    </message>
    <message>
        <source>a quiz file</source>
        <translation>eine Quizdatei</translation>
    </message>
    <message>
        <source>an Excel workbook (.xlsx)</source>
        <translation>eine Excel-Arbeitsmappe (.xlsx)</translation>
    </message>
    <message>
        <source>an OpenDocument spreadsheet (.ods)</source>
        <translation>eine OpenDocument-Tabelle (.ods)</translation>
    </message>
    <message>
        <source>an Excel 97-2003 workbook (.xls)</source>
        <translation>eine Excel-97–2003-Arbeitsmappe (.xls)</translation>
    </message>
    <message>
        <source>a Moodle XML quiz</source>
        <translation>ein Moodle-XML-Quiz</translation>
    </message>
    <message>
        <source>a Word document (.docx)</source>
        <translation>ein Word-Dokument (.docx)</translation>
    </message>
    <message>
        <source>an OpenDocument text (.odt)</source>
        <translation>ein OpenDocument-Text (.odt)</translation>
    </message>
    <message>
        <source>a Word 97-2003 document (.doc)</source>
        <translation>ein Word-97–2003-Dokument (.doc)</translation>
    </message>
    <message>
        <source>a PowerPoint presentation (.pptx)</source>
        <translation>eine PowerPoint-Präsentation (.pptx)</translation>
    </message>
    <message>
        <source>an OpenDocument presentation (.odp)</source>
        <translation>eine OpenDocument-Präsentation (.odp)</translation>
    </message>
    <message>
        <source>a PowerPoint 97-2003 presentation (.ppt)</source>
        <translation>eine PowerPoint-97–2003-Präsentation (.ppt)</translation>
    </message>
    <message>
        <source>a PDF document</source>
        <translation>ein PDF-Dokument</translation>
    </message>
    <message>
        <source>a rich text document (.rtf)</source>
        <translation>ein RTF-Dokument (.rtf)</translation>
    </message>
    <message>
        <source>a web page (HTML)</source>
        <translation>eine Webseite (HTML)</translation>
    </message>
    <message>
        <source>an XML file of another kind (its root element is &lt;%1&gt;)</source>
        <translation>eine XML-Datei anderer Art (ihr Wurzelelement ist &lt;%1&gt;)</translation>
    </message>
    <message>
        <source>an Office file protected with a password</source>
        <translation>eine mit einem Kennwort geschützte Office-Datei</translation>
    </message>
    <message>
        <source>a zip archive</source>
        <translation>ein ZIP-Archiv</translation>
    </message>
    <message>
        <source>an Office file of another kind</source>
        <translation>eine Office-Datei anderer Art</translation>
    </message>
    <message>
        <source>a picture (%1)</source>
        <translation>ein Bild (%1)</translation>
    </message>
    <message>
        <source>a compressed archive (%1)</source>
        <translation>ein komprimiertes Archiv (%1)</translation>
    </message>
    <message>
        <source>a file of another program, not text</source>
        <translation>eine Datei eines anderen Programms, kein Text</translation>
    </message>
    <message>
        <source>it is %1, which the converter does not read: put the questions in a spreadsheet, one question a row (question, choices A to D, right answer), and convert that</source>
        <translation>es ist %1, was der Konverter nicht liest: Tragen Sie die Fragen in eine Tabelle ein, eine Frage pro Zeile (Frage, Antwortmöglichkeiten A bis D, richtige Antwort), und wandeln Sie diese um</translation>
    </message>
    <message>
        <source>it is %1, not a quiz: put the questions in a spreadsheet, one question a row, and convert that</source>
        <translation>es ist %1, kein Quiz: Tragen Sie die Fragen in eine Tabelle ein, eine Frage pro Zeile, und wandeln Sie diese um</translation>
    </message>
    <message>
        <source>it is %1: open it with its password in its program, save it without one, and convert that copy</source>
        <translation>es ist %1: Öffnen Sie sie mit ihrem Kennwort in ihrem Programm, speichern Sie sie ohne Kennwort und wandeln Sie diese Kopie um</translation>
    </message>
    <message>
        <source>it is %1, not a Moodle XML quiz (whose root element is &lt;quiz&gt;): export the questions from Moodle as Moodle XML</source>
        <translation>es ist %1, kein Moodle-XML-Quiz (dessen Wurzelelement &lt;quiz&gt; ist): Exportieren Sie die Fragen aus Moodle als Moodle-XML</translation>
    </message>
    <message>
        <source>it is %1, which the converter does not read: open it in the word processor, save it as a Word document (.docx) or an OpenDocument text (.odt), and convert that</source>
        <translation>es ist %1, was der Konverter nicht liest: Öffnen Sie es in der Textverarbeitung, speichern Sie es als Word-Dokument (.docx) oder OpenDocument-Text (.odt), und wandeln Sie dieses um</translation>
    </message>
    <message>
        <source>it is %1, not a quiz: the converter reads spreadsheets (.xlsx, .ods, .xls, .csv), Moodle XML, GIFT and Aiken files, and written tests (.docx, .odt, .pdf, .txt, .md)</source>
        <translation>es ist %1, kein Quiz: der Konverter liest Tabellen (.xlsx, .ods, .xls, .csv), Moodle-XML-, GIFT- und Aiken-Dateien sowie Klassenarbeiten (.docx, .odt, .pdf, .txt, .md)</translation>
    </message>
    <message>
        <source>a Gnumeric workbook (.gnumeric)</source>
        <translation>eine Gnumeric-Arbeitsmappe (.gnumeric)</translation>
    </message>
    <message>
        <source>it is %1, which the converter does not read: open it in Gnumeric, save it as an Excel workbook (.xlsx) or an OpenDocument spreadsheet (.ods), and convert that</source>
        <translation>es ist %1, die der Konverter nicht liest: öffnen Sie sie in Gnumeric, speichern Sie sie als Excel-Arbeitsmappe (.xlsx) oder OpenDocument-Tabelle (.ods) und wandeln Sie diese um</translation>
    </message>
</context>
<context>
    <name>FindingKinds</name>
    <message>
        <source>make the right answer match its choice exactly</source>
        <translation>die richtige Antwort genau an ihre Antwortmöglichkeit angleichen</translation>
    </message>
    <message>
        <source>delete the row that names the columns</source>
        <translation>die Zeile löschen, die die Spalten benennt</translation>
    </message>
    <message>
        <source>write the right answer as its choice&apos;s text</source>
        <translation>die richtige Antwort als Text ihrer Antwortmöglichkeit schreiben</translation>
    </message>
    <message>
        <source>take off the typographic quotes around the texts</source>
        <translation>die typografischen Anführungszeichen um die Texte entfernen</translation>
    </message>
    <message>
        <source>make the photo the question&apos;s GIF picture</source>
        <translation>das Foto zum GIF-Bild der Frage machen</translation>
    </message>
</context>
<context>
    <name>Lists</name>
    <message>
        <source> and </source>
        <translation> und </translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message numerus="yes">
        <source> and %n more</source>
        <translation>
            <numerusform> und %n weitere</numerusform>
            <numerusform> und %n weitere</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QuizFormats</name>
    <message>
        <source>CSV</source>
        <translation>CSV</translation>
    </message>
    <message>
        <source>TSV</source>
        <translation>TSV</translation>
    </message>
    <message>
        <source>LibreOffice spreadsheet</source>
        <translation>LibreOffice-Tabelle</translation>
    </message>
    <message>
        <source>Excel workbook</source>
        <translation>Excel-Arbeitsmappe</translation>
    </message>
    <message>
        <source>Moodle XML</source>
        <translation>Moodle XML</translation>
    </message>
    <message>
        <source>GIFT</source>
        <translation>GIFT</translation>
    </message>
    <message>
        <source>Aiken</source>
        <translation>Aiken</translation>
    </message>
    <message>
        <source>Aiken, GIFT or CSV as text</source>
        <translation>Aiken, GIFT oder CSV als Text</translation>
    </message>
    <message>
        <source>Excel 97-2003 workbook</source>
        <translation>Excel-97–2003-Arbeitsmappe</translation>
    </message>
    <message>
        <source>Word document</source>
        <translation>Word-Dokument</translation>
    </message>
    <message>
        <source>OpenDocument text</source>
        <translation>OpenDocument-Text</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Markdown</source>
        <translation>Markdown</translation>
    </message>
</context>
<context>
    <name>QuizPreview</name>
    <message>
        <source>A wrong answer costs nothing: the quiz has too many questions for the score to count them.</source>
        <translation>Eine falsche Antwort kostet nichts: das Quiz hat zu viele Fragen, als dass der Punktestand sie zählen könnte.</translation>
    </message>
    <message>
        <source>A wrong answer costs 1 point of 100.</source>
        <translation>Eine falsche Antwort kostet 1 von 100 Punkten.</translation>
    </message>
    <message>
        <source>A wrong answer costs %1 points of 100.</source>
        <translation>Eine falsche Antwort kostet %1 von 100 Punkten.</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>the question</source>
        <translation>die Frage</translation>
    </message>
    <message>
        <source>choice A</source>
        <translation>Antwortmöglichkeit A</translation>
    </message>
    <message>
        <source>choice B</source>
        <translation>Antwortmöglichkeit B</translation>
    </message>
    <message>
        <source>choice C</source>
        <translation>Antwortmöglichkeit C</translation>
    </message>
    <message>
        <source>choice D</source>
        <translation>Antwortmöglichkeit D</translation>
    </message>
    <message>
        <source>the right answer</source>
        <translation>die richtige Antwort</translation>
    </message>
    <message>
        <source>a field</source>
        <translation>ein Feld</translation>
    </message>
</context>
<context>
    <name>Saving</name>
    <message>
        <source>a quiz holds at most %1 questions</source>
        <translation>ein Quiz hat höchstens %1 Fragen</translation>
    </message>
    <message>
        <source>the folder cannot be listed: %1</source>
        <translation>der Inhalt des Ordners kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>the quiz folder holds more than %1 files of its own</source>
        <translation>der Quiz-Ordner enthält mehr als %1 eigene Dateien</translation>
    </message>
    <message>
        <source>its folders lie more than %1 deep</source>
        <translation>seine Ordner liegen mehr als %1 Ebenen tief</translation>
    </message>
    <message>
        <source>it is neither a file, a link nor a folder, and cannot be saved along</source>
        <translation>es ist weder eine Datei noch eine Verknüpfung noch ein Ordner und kann nicht mitgespeichert werden</translation>
    </message>
    <message>
        <source>%1 (kept from an interrupted save)</source>
        <translation>%1 (aufbewahrt von einem unterbrochenen Speichern)</translation>
    </message>
    <message>
        <source>%1 (kept from an interrupted save %2)</source>
        <translation>%1 (aufbewahrt von einem unterbrochenen Speichern %2)</translation>
    </message>
    <message>
        <source>some files of this quiz&apos;s previous version could not be put back into it: they are in %1</source>
        <translation>einige Dateien der vorigen Fassung dieses Quiz konnten nicht zurückgelegt werden: sie liegen in %1</translation>
    </message>
    <message>
        <source>another program is saving this quiz right now: try again in a moment</source>
        <translation>ein anderes Programm speichert dieses Quiz gerade: versuchen Sie es gleich noch einmal</translation>
    </message>
    <message>
        <source>the last save of this quiz was interrupted: the quiz is as it was before it</source>
        <translation>das letzte Speichern dieses Quiz wurde unterbrochen: das Quiz ist, wie es davor war</translation>
    </message>
    <message>
        <source>the last save of this quiz was interrupted after the quiz was saved: what was left of its previous version has been cleared away</source>
        <translation>das letzte Speichern dieses Quiz wurde unterbrochen, nachdem das Quiz gespeichert war: was von seiner vorigen Fassung übrig war, ist weggeräumt</translation>
    </message>
    <message>
        <source>the last save of this quiz was interrupted between its two steps (a drive of this kind takes two): it has now been finished</source>
        <translation>das letzte Speichern dieses Quiz wurde zwischen seinen zwei Schritten unterbrochen (ein Laufwerk dieser Art braucht zwei): es ist jetzt abgeschlossen</translation>
    </message>
    <message>
        <source>the last save of this quiz was interrupted before the quiz was made</source>
        <translation>das letzte Speichern dieses Quiz wurde unterbrochen, bevor das Quiz angelegt war</translation>
    </message>
    <message numerus="yes">
        <source>%n temporary file(s) of an interrupted save were removed from the quiz folder</source>
        <translation>
            <numerusform>%n temporäre Datei eines unterbrochenen Speicherns wurde aus dem Quiz-Ordner entfernt</numerusform>
            <numerusform>%n temporäre Dateien eines unterbrochenen Speicherns wurden aus dem Quiz-Ordner entfernt</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 ist kein Ordner</translation>
    </message>
    <message>
        <source>%1 is the top of a drive: a quiz is saved by putting a new folder in the place of the old one, which cannot be done there. Save a copy of the quiz into a folder on the drive instead</source>
        <translation>%1 ist die oberste Ebene eines Laufwerks: ein Quiz wird gespeichert, indem ein neuer Ordner an die Stelle des alten tritt, und das geht dort nicht. Speichern Sie stattdessen eine Kopie des Quiz in einen Ordner auf dem Laufwerk</translation>
    </message>
    <message>
        <source>the folder %1 cannot be written to (%2): a quiz is saved by putting a new folder beside the old one</source>
        <translation>in den Ordner %1 kann nicht geschrieben werden (%2): ein Quiz wird gespeichert, indem ein neuer Ordner neben den alten gelegt wird</translation>
    </message>
    <message>
        <source>the quiz was saved; what was left of its previous version is cleared away the next time it is saved or opened</source>
        <translation>das Quiz wurde gespeichert; was von seiner vorigen Fassung übrig ist, wird beim nächsten Speichern oder Öffnen weggeräumt</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Shows this help.</source>
        <translation>Zeigt diese Hilfe.</translation>
    </message>
    <message>
        <source>Shows the version.</source>
        <translation>Zeigt die Version.</translation>
    </message>
    <message>
        <source>one folder at most; see --help</source>
        <translation>höchstens ein Ordner; siehe --help</translation>
    </message>
    <message>
        <source>too many arguments; see --help</source>
        <translation>zu viele Argumente; siehe --help</translation>
    </message>
    <message>
        <source>%1; see --help</source>
        <translation>%1; siehe --help</translation>
    </message>
    <message>
        <source>the folder you are in cannot be read (has it been deleted?)</source>
        <translation>der Ordner, in dem Sie sind, kann nicht gelesen werden (wurde er gelöscht?)</translation>
    </message>
    <message>
        <source>the folder %1 cannot be read (has it been deleted?)</source>
        <translation>der Ordner %1 kann nicht gelesen werden (wurde er gelöscht?)</translation>
    </message>
    <message>
        <source>no such folder or file: %1</source>
        <translation>kein solcher Ordner und keine solche Datei: %1</translation>
    </message>
    <message>
        <source>no display to show the game on (DISPLAY is not set)</source>
        <translation>kein Bildschirm, um das Spiel zu zeigen (DISPLAY ist nicht gesetzt)</translation>
    </message>
    <message>
        <source>no display to show the game on (nothing answers at DISPLAY=%1)</source>
        <translation>kein Bildschirm, um das Spiel zu zeigen (unter DISPLAY=%1 antwortet nichts)</translation>
    </message>
    <message>
        <source>%1. Without a desktop, run it on a virtual screen: xvfb-run -a %2</source>
        <translation>%1. Ohne Desktop starten Sie es auf einem virtuellen Bildschirm: xvfb-run -a %2</translation>
    </message>
    <message>
        <source>Usage: %1 [options] %2</source>
        <translation>Aufruf: %1 [Optionen] %2</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Optionen:</translation>
    </message>
    <message>
        <source>Arguments:</source>
        <translation>Argumente:</translation>
    </message>
    <message>
        <source>%1 is neither a quiz folder nor a file</source>
        <translation>%1 ist weder ein Quiz-Ordner noch eine Datei</translation>
    </message>
    <message>
        <source>QUIZ</source>
        <translation>QUIZ</translation>
    </message>
</context>
<context>
    <name>verakel</name>
    <message>
        <source>Play a quiz</source>
        <translation>Ein Quiz spielen</translation>
    </message>
    <message>
        <source>Quizzes: quiz files and quiz folders&apos; data.txt (*.verakel data.txt DATA.TXT)</source>
        <translation>Quizze: Quizdateien und die data.txt von Quiz-Ordnern (*.verakel data.txt DATA.TXT)</translation>
    </message>
    <message>
        <source>Plays a multiple-choice quiz: its data.txt, pictures and sound cues.</source>
        <translation>Spielt ein Multiple-Choice-Quiz: seine data.txt, Bilder und Klänge.</translation>
    </message>
    <message>
        <source>The quiz: a quiz file (.verakel), a quiz folder, or its data.txt (default: the folder the game lies in).</source>
        <translation>Das Quiz: eine Quizdatei (.verakel), ein Quiz-Ordner oder seine data.txt (Standard: der Ordner, in dem das Spiel liegt).</translation>
    </message>
    <message>
        <source>Asks for the quiz to play first (the desktop&apos;s &quot;Play a quiz&quot;).</source>
        <translation>Fragt zuerst nach dem Quiz, das gespielt werden soll („Ein Quiz spielen“ des Desktops).</translation>
    </message>
</context>
<context>
    <name>verakel-check</name>
    <message numerus="yes">
        <source>%n warning(s) (a text cut off or a picture cropped, say)</source>
        <translation>
            <numerusform>%n Warnung (etwa ein abgeschnittener Text oder ein beschnittenes Bild)</numerusform>
            <numerusform>%n Warnungen (etwa ein abgeschnittener Text oder ein beschnittenes Bild)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The game cannot play this quiz through: %n error(s)</source>
        <translation>
            <numerusform>Das Spiel kann dieses Quiz nicht ganz spielen: %n Fehler</numerusform>
            <numerusform>Das Spiel kann dieses Quiz nicht ganz spielen: %n Fehler</numerusform>
        </translation>
    </message>
    <message>
        <source>; besides, %1</source>
        <translation>; außerdem %1</translation>
    </message>
    <message>
        <source>%1; %2. The game plays the quiz to the end.</source>
        <translation>%1; %2. Das Spiel spielt das Quiz bis zum Ende.</translation>
    </message>
    <message>
        <source>%1. The game plays the quiz to the end.</source>
        <translation>%1. Das Spiel spielt das Quiz bis zum Ende.</translation>
    </message>
    <message>
        <source>No faults: the game plays this quiz as intended; %1.</source>
        <translation>Keine Mängel: das Spiel spielt dieses Quiz wie gedacht; %1.</translation>
    </message>
    <message>
        <source>No problems: the game plays this quiz as intended.</source>
        <translation>Keine Probleme: das Spiel spielt dieses Quiz wie gedacht.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n question(s), read as %2</source>
        <translation>
            <numerusform>%1: %n Frage, gelesen als %2</numerusform>
            <numerusform>%1: %n Fragen, gelesen als %2</numerusform>
        </translation>
    </message>
    <message>
        <source>line %1, question %2: </source>
        <translation>Zeile %1, Frage %2: </translation>
    </message>
    <message>
        <source>line %1: </source>
        <translation>Zeile %1: </translation>
    </message>
    <message>
        <source>Checks a quiz for the Verakel game and lists every problem with its line.
Exit status: 0 the game plays the quiz as intended; 1 it plays to the end, but something shows or sounds wrong; 2 it cannot play the quiz through.</source>
        <translation>Prüft ein Quiz für das Verakel-Spiel und nennt jedes Problem mit seiner Zeile.
Rückgabewert: 0 das Spiel spielt das Quiz wie gedacht; 1 es spielt bis zum Ende, aber etwas sieht oder klingt falsch; 2 es kann das Quiz nicht ganz spielen.</translation>
    </message>
    <message>
        <source>The quiz: a quiz file (.verakel), a quiz folder, or its data.txt (default: the current folder).</source>
        <translation>Das Quiz: eine Quizdatei (.verakel), ein Quiz-Ordner oder seine data.txt (Standard: der aktuelle Ordner).</translation>
    </message>
    <message>
        <source>Print the questions and findings as JSON.</source>
        <translation>Gibt die Fragen und Befunde als JSON aus.</translation>
    </message>
    <message>
        <source>%1%2: %3</source>
        <translation>%1%2: %3</translation>
    </message>
    <message>
        <source>verakel-check could not finish: %1</source>
        <translation>verakel-check konnte nicht abschließen: %1</translation>
    </message>
    <message>
        <source>The game cannot open this quiz: %1</source>
        <translation>Das Spiel kann dieses Quiz nicht öffnen: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n fault(s) in what pupils see or can answer</source>
        <translation>
            <numerusform>%n Mangel in dem, was Schüler sehen oder beantworten können</numerusform>
            <numerusform>%n Mängel in dem, was Schüler sehen oder beantworten können</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>verakel-convert</name>
    <message>
        <source>The file to convert, or a quiz to write out: a quiz folder (or its data.txt) or a quiz file.</source>
        <translation>Die umzuwandelnde Datei, oder ein Quiz zum Ausgeben: ein Quiz-Ordner (oder seine data.txt) oder eine Quizdatei.</translation>
    </message>
    <message>
        <source>The new quiz folder, or the file to write (.verakel, .xml, .gift, .aiken, .txt, .csv, .tsv).</source>
        <translation>Der neue Quiz-Ordner, oder die zu schreibende Datei (.verakel, .xml, .gift, .aiken, .txt, .csv, .tsv).</translation>
    </message>
    <message>
        <source>Replace DEST when it exists: a quiz as a whole, once the new one is complete (its data.txt kept as data.txt.bak), or a file.</source>
        <translation>DEST ersetzen, wenn es existiert: ein Quiz als Ganzes, sobald das neue vollständig ist (seine data.txt bleibt als data.txt.bak), oder eine Datei.</translation>
    </message>
    <message>
        <source>The quiz a new one starts from (default: the installed template).</source>
        <translation>Das Quiz, mit dem ein neues beginnt (Standard: die installierte Vorlage).</translation>
    </message>
    <message>
        <source>Read an .xlsx workbook&apos;s numbers, dates and truth values as a desktop in this language shows them, e.g. de_DE (default: this desktop&apos;s).</source>
        <translation>Zahlen, Datumsangaben und Wahrheitswerte einer .xlsx-Arbeitsmappe so lesen, wie ein Desktop in dieser Sprache sie zeigt, z. B. de_DE (Standard: wie dieser Desktop).</translation>
    </message>
    <message>
        <source>give SOURCE and DEST; see --help</source>
        <translation>geben Sie SOURCE und DEST an; siehe --help</translation>
    </message>
    <message>
        <source>the conversion could not finish: %1; %2 is as it was</source>
        <translation>die Umwandlung konnte nicht abgeschlossen werden: %1; %2 ist, wie es war</translation>
    </message>
    <message>
        <source>Converts a quiz from a spreadsheet (CSV, TSV, .ods, .xlsx, .xls), Moodle XML, GIFT, Aiken, or a written test (a Word or OpenDocument text, a PDF, plain text or Markdown) into a new quiz folder or quiz file (.verakel) for the Verakel game, a quiz out to a spreadsheet, Moodle XML, GIFT or Aiken, and a quiz folder into a quiz file and back.
Exit status: 0 every question came over; 1 some did not (each is named); 2 none did.</source>
        <translation>Wandelt ein Quiz aus einer Tabelle (CSV, TSV, .ods, .xlsx, .xls), Moodle XML, GIFT, Aiken oder einer Klassenarbeit (ein Word- oder OpenDocument-Text, ein PDF, einfacher Text oder Markdown) in einen neuen Quiz-Ordner oder eine Quizdatei (.verakel) für das Verakel-Spiel um, ein Quiz in eine Tabelle, Moodle XML, GIFT oder Aiken, und einen Quiz-Ordner in eine Quizdatei und zurück.
Rückgabewert: 0 alle Fragen wurden übernommen; 1 einige nicht (jede wird genannt); 2 keine.</translation>
    </message>
    <message>
        <source>How a written test marks its right answers, when the document leaves two ways open: bold, italic, underline, highlight, colour, sign (a star, tick or ticked box), line (an answer line under the choices), key (a key of answers), letter (a letter after the question). Default: the way most of its questions are marked.</source>
        <translation>Wie eine Klassenarbeit ihre richtigen Antworten markiert, wenn das Dokument zwei Arten offenlässt: bold (fett), italic (kursiv), underline (unterstrichen), highlight (hervorgehoben), colour (farbig), sign (Sternchen, Haken oder angekreuztes Kästchen), line (Lösungszeile unter den Antwortmöglichkeiten), key (Lösungsschlüssel), letter (Buchstabe nach der Frage). Vorgabe: die Art, mit der die meisten Fragen markiert sind.</translation>
    </message>
    <message>
        <source>--marked-by takes bold, italic, underline, highlight, colour, sign, line, key or letter, not %1</source>
        <translation>--marked-by nimmt bold, italic, underline, highlight, colour, sign, line, key oder letter, nicht %1</translation>
    </message>
    <message>
        <source>say how the right answers are marked: %1</source>
        <translation>geben Sie an, wie die richtigen Antworten markiert sind: %1</translation>
    </message>
    <message>
        <source>The sheet of a workbook that holds the questions, by its name or number (default: the one that holds the most questions).</source>
        <translation>Das Blatt einer Arbeitsmappe, das die Fragen enthält, nach Name oder Nummer (Vorgabe: das mit den meisten Fragen).</translation>
    </message>
</context>
<context>
    <name>verakel-maker</name>
    <message>
        <source>Makes and mends quizzes for the Verakel game, and plays them.</source>
        <translation>Erstellt und verbessert Quizze für das Verakel-Spiel und spielt sie.</translation>
    </message>
    <message>
        <source>The quiz to open: a quiz file (.verakel), a quiz folder, or its data.txt.</source>
        <translation>Das zu öffnende Quiz: eine Quizdatei (.verakel), ein Quiz-Ordner oder seine data.txt.</translation>
    </message>
</context>
<context>
    <name>verakel::DiskWatch</name>
    <message>
        <source>&amp;Take in the changes</source>
        <translation>Die Änderungen &amp;übernehmen</translation>
    </message>
    <message>
        <source>Reads the quiz as it is on disk now and puts your edits on top of it</source>
        <translation>Liest das Quiz, wie es jetzt auf der Festplatte ist, und legt Ihre Änderungen darüber</translation>
    </message>
    <message>
        <source>Save a &amp;copy…</source>
        <translation>Eine &amp;Kopie speichern…</translation>
    </message>
    <message>
        <source>Saves your version of the quiz into another folder</source>
        <translation>Speichert Ihre Fassung des Quiz in einem anderen Ordner</translation>
    </message>
    <message>
        <source>Another program has changed this quiz on disk (%1). Your edits here are kept; nothing is overwritten without asking.</source>
        <translation>Ein anderes Programm hat dieses Quiz auf der Festplatte geändert (%1). Ihre Änderungen hier bleiben erhalten; nichts wird ohne Rückfrage überschrieben.</translation>
    </message>
</context>
<context>
    <name>verakel::ImportReview</name>
    <message>
        <source>Import %1</source>
        <translation>%1 importieren</translation>
    </message>
    <message numerus="yes">
        <source>%n question(s) found. The ticked ones join the quiz; the right choice is marked ✓.</source>
        <translation>
            <numerusform>%n Frage gefunden. Die angehakten kommen ins Quiz; die richtige Antwortmöglichkeit ist mit ✓ markiert.</numerusform>
            <numerusform>%n Fragen gefunden. Die angehakten kommen ins Quiz; die richtige Antwortmöglichkeit ist mit ✓ markiert.</numerusform>
        </translation>
    </message>
    <message>
        <source>Questions found</source>
        <translation>Gefundene Fragen</translation>
    </message>
    <message>
        <source>right</source>
        <translation>richtig</translation>
    </message>
    <message>
        <source>What the import says</source>
        <translation>Was der Import sagt</translation>
    </message>
    <message>
        <source>Take &amp;all</source>
        <translation>&amp;Alle übernehmen</translation>
    </message>
    <message>
        <source>Take the &amp;ticked</source>
        <translation>Die an&amp;gehakten übernehmen</translation>
    </message>
    <message>
        <source>What the import says, what it left out, and the lines it did not read:</source>
        <translation>Was der Import sagt, was er weggelassen hat und welche Zeilen er nicht gelesen hat:</translation>
    </message>
    <message>
        <source>Right answers are &amp;marked:</source>
        <translation>Richtige Antworten sind &amp;markiert:</translation>
    </message>
    <message>
        <source>not decided: the document marks them in two ways</source>
        <translation>nicht entschieden: das Dokument markiert sie auf zwei Arten</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n question(s))</source>
        <translation>
            <numerusform>%1 (%n Frage)</numerusform>
            <numerusform>%1 (%n Fragen)</numerusform>
        </translation>
    </message>
    <message>
        <source>A&amp;dd them to the open quiz</source>
        <translation>Zum offenen Quiz &amp;hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Replace the open quiz&apos;s questions</source>
        <translation>Die Fragen des offenen Quiz &amp;ersetzen</translation>
    </message>
    <message>
        <source>Make a &amp;new quiz of them</source>
        <translation>Ein &amp;neues Quiz daraus machen</translation>
    </message>
    <message>
        <source>The document marks its right answers in two ways. Choose below how you marked them, and it is read again.</source>
        <translation>Das Dokument markiert seine richtigen Antworten auf zwei Arten. Wählen Sie unten, wie Sie sie markiert haben, dann wird es neu gelesen.</translation>
    </message>
</context>
<context>
    <name>verakel::MakerWindow</name>
    <message>
        <source>&amp;Quiz</source>
        <translation>&amp;Quiz</translation>
    </message>
    <message>
        <source>&amp;New quiz…</source>
        <translation>&amp;Neues Quiz…</translation>
    </message>
    <message>
        <source>Name the new quiz&apos;s folder</source>
        <translation>Den Ordner des neuen Quiz benennen</translation>
    </message>
    <message>
        <source>&amp;Open a quiz…</source>
        <translation>Ein Quiz ö&amp;ffnen…</translation>
    </message>
    <message>
        <source>Open a quiz file, or the data.txt of a quiz folder</source>
        <translation>Eine Quizdatei öffnen, oder die data.txt eines Quiz-Ordners</translation>
    </message>
    <message>
        <source>Quizzes (*.verakel *.VERAKEL data.txt DATA.TXT Data.txt);;%1</source>
        <translation>Quizze (*.verakel *.VERAKEL data.txt DATA.TXT Data.txt);;%1</translation>
    </message>
    <message>
        <source>Open &amp;recent</source>
        <translation>&amp;Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save a &amp;copy…</source>
        <translation>Eine &amp;Kopie speichern…</translation>
    </message>
    <message>
        <source>S&amp;hare with pupils…</source>
        <translation>Mit Schülern &amp;teilen…</translation>
    </message>
    <message>
        <source>Ctrl+Shift+E</source>
        <translation>Ctrl+Shift+E</translation>
    </message>
    <message>
        <source>C&amp;lose the quiz</source>
        <translation>Quiz sch&amp;ließen</translation>
    </message>
    <message>
        <source>Ctrl+I</source>
        <translation>Ctrl+I</translation>
    </message>
    <message>
        <source>&amp;Export to Moodle, GIFT, Aiken or CSV…</source>
        <translation>Nach Moodle, GIFT, Aiken oder CSV e&amp;xportieren…</translation>
    </message>
    <message>
        <source>Ctrl+E</source>
        <translation>Ctrl+E</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>S&amp;pielen</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Undo: %1</source>
        <translation>&amp;Rückgängig: %1</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>&amp;Redo: %1</source>
        <translation>&amp;Wiederholen: %1</translation>
    </message>
    <message>
        <source>&amp;Add a question</source>
        <translation>Frage &amp;hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Delete the question</source>
        <translation>Frage &amp;löschen</translation>
    </message>
    <message>
        <source>Ctrl+Del</source>
        <translation>Ctrl+Del</translation>
    </message>
    <message numerus="yes">
        <source>%n question(s) deleted: Undo (%1) brings them back.</source>
        <translation>
            <numerusform>%n Frage gelöscht: Rückgängig (%1) holt sie zurück.</numerusform>
            <numerusform>%n Fragen gelöscht: Rückgängig (%1) holt sie zurück.</numerusform>
        </translation>
    </message>
    <message>
        <source>Ctrl+D</source>
        <translation>Ctrl+D</translation>
    </message>
    <message>
        <source>Alt+Up</source>
        <translation>Alt+Up</translation>
    </message>
    <message>
        <source>Move do&amp;wn</source>
        <translation>Nach &amp;unten</translation>
    </message>
    <message>
        <source>Alt+Down</source>
        <translation>Alt+Down</translation>
    </message>
    <message>
        <source>&amp;Copy the questions</source>
        <translation>Fragen &amp;kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste questions</source>
        <translation>Fragen &amp;einfügen</translation>
    </message>
    <message numerus="yes">
        <source>%n question(s) were not pasted: a quiz holds at most 500 questions.</source>
        <translation>
            <numerusform>%n Frage wurde nicht eingefügt: ein Quiz hat höchstens 500 Fragen.</numerusform>
            <numerusform>%n Fragen wurden nicht eingefügt: ein Quiz hat höchstens 500 Fragen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n question(s) pasted</source>
        <translation>
            <numerusform>%n Frage eingefügt</numerusform>
            <numerusform>%n Fragen eingefügt</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Pictures and sounds</source>
        <translation>Bil&amp;der und Klänge</translation>
    </message>
    <message>
        <source>&amp;Choose the question&apos;s picture…</source>
        <translation>Bild der Frage &amp;wählen…</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Ctrl+Shift+P</source>
        <translation>Ctrl+Shift+P</translation>
    </message>
    <message>
        <source>Choose a picture</source>
        <translation>Ein Bild wählen</translation>
    </message>
    <message>
        <source>Choose a sound</source>
        <translation>Einen Klang wählen</translation>
    </message>
    <message>
        <source>Sounds (*.wav *.WAV)</source>
        <translation>Klänge (*.wav *.WAV)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>The &amp;preview and the findings</source>
        <translation>&amp;Vorschau und Befunde</translation>
    </message>
    <message>
        <source>&amp;Mend all that can be mended</source>
        <translation>Alles Behebbare &amp;beheben</translation>
    </message>
    <message>
        <source>Ctrl+M</source>
        <translation>Ctrl+M</translation>
    </message>
    <message>
        <source>Quiz</source>
        <translation>Quiz</translation>
    </message>
    <message>
        <source>The quiz cannot be opened: %1</source>
        <translation>Das Quiz kann nicht geöffnet werden: %1</translation>
    </message>
    <message>
        <source>There is no quiz at %1.</source>
        <translation>Unter %1 gibt es kein Quiz.</translation>
    </message>
    <message>
        <source>The game cannot read this quiz: %1</source>
        <translation>Das Spiel kann dieses Quiz nicht lesen: %1</translation>
    </message>
    <message>
        <source>Import reads it as a spreadsheet, GIFT or Aiken file would be read; saving then writes it as the game reads it, keeping the old file as data.txt.bak.</source>
        <translation>Importieren liest es, wie eine Tabelle, eine GIFT- oder Aiken-Datei gelesen würde; Speichern schreibt es dann so, wie das Spiel es liest, und behält die alte Datei als data.txt.bak.</translation>
    </message>
    <message>
        <source>Import it</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>It could not be imported either:
%1</source>
        <translation>Es konnte auch nicht importiert werden:
%1</translation>
    </message>
    <message>
        <source>The new quiz could not be made: %1</source>
        <translation>Das neue Quiz konnte nicht angelegt werden: %1</translation>
    </message>
    <message>
        <source>This quiz cannot be saved where it is: its folder, or the folder above it, is read-only.</source>
        <translation>Dieses Quiz kann hier nicht gespeichert werden: sein Ordner oder der Ordner darüber ist schreibgeschützt.</translation>
    </message>
    <message>
        <source>Save a copy…</source>
        <translation>Eine Kopie speichern…</translation>
    </message>
    <message>
        <source>Take the changes in (your edits go on top of them, and the step can be undone), or save your version as a copy in another folder?</source>
        <translation>Die Änderungen übernehmen (Ihre Änderungen kommen darüber, und der Schritt lässt sich rückgängig machen), oder Ihre Fassung als Kopie in einem anderen Ordner speichern?</translation>
    </message>
    <message>
        <source>Take in the changes</source>
        <translation>Die Änderungen übernehmen</translation>
    </message>
    <message>
        <source>The quiz on disk cannot be read: %1</source>
        <translation>Das Quiz auf der Festplatte kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>take in the changes made on disk</source>
        <translation>die Änderungen auf der Festplatte übernehmen</translation>
    </message>
    <message>
        <source> (copy)</source>
        <translation> (Kopie)</translation>
    </message>
    <message>
        <source>Name the copy</source>
        <translation>Die Kopie benennen</translation>
    </message>
    <message>
        <source>Name the folder for the copy</source>
        <translation>Den Ordner für die Kopie benennen</translation>
    </message>
    <message>
        <source>… and more: the findings beside the grid list them all.</source>
        <translation>… und mehr: die Befunde neben der Tabelle nennen sie alle.</translation>
    </message>
    <message>
        <source>Question %1: </source>
        <translation>Frage %1: </translation>
    </message>
    <message>
        <source>This quiz cannot be shared yet: the game could not play it through.</source>
        <translation>Dieses Quiz kann noch nicht geteilt werden: das Spiel könnte es nicht ganz spielen.</translation>
    </message>
    <message numerus="yes">
        <source>Pupils would see something other than you meant in %n place(s):</source>
        <translation>
            <numerusform>Die Schüler würden an %n Stelle etwas anderes sehen, als Sie meinten:</numerusform>
            <numerusform>Die Schüler würden an %n Stellen etwas anderes sehen, als Sie meinten:</numerusform>
        </translation>
    </message>
    <message>
        <source>Share the quiz all the same?</source>
        <translation>Das Quiz trotzdem teilen?</translation>
    </message>
    <message>
        <source>Share it all the same</source>
        <translation>Trotzdem teilen</translation>
    </message>
    <message>
        <source>Share with pupils</source>
        <translation>Mit Schülern teilen</translation>
    </message>
    <message>
        <source>The quiz file could not be written: %1</source>
        <translation>Die Quizdatei konnte nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>Shared as %1: pupils play it with a double-click.</source>
        <translation>Geteilt als %1: Schüler spielen es mit einem Doppelklick.</translation>
    </message>
    <message>
        <source>Save the changes to this quiz first?</source>
        <translation>Die Änderungen an diesem Quiz zuerst speichern?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Discard the changes</source>
        <translation>Änderungen verwerfen</translation>
    </message>
    <message>
        <source>The game could not be started: %1</source>
        <translation>Das Spiel konnte nicht gestartet werden: %1</translation>
    </message>
    <message>
        <source>Import a quiz</source>
        <translation>Ein Quiz importieren</translation>
    </message>
    <message>
        <source>Quizzes (%1)</source>
        <translation>Quizze (%1)</translation>
    </message>
    <message>
        <source>Export the quiz</source>
        <translation>Das Quiz exportieren</translation>
    </message>
    <message>
        <source>Questions</source>
        <translation>Fragen</translation>
    </message>
    <message>
        <source>As a pupil sees it:</source>
        <translation>So sieht es ein Schüler:</translation>
    </message>
    <message>
        <source>Preview of the question in the game&apos;s window</source>
        <translation>Vorschau der Frage im Fenster des Spiels</translation>
    </message>
    <message>
        <source>This quiz cannot be saved where it is: its folder, or the folder above it, is read-only. It can be looked at and played, and saved as a copy elsewhere (Save a copy…).</source>
        <translation>Dieses Quiz kann hier nicht gespeichert werden: sein Ordner oder der Ordner darüber ist schreibgeschützt. Es kann angesehen und gespielt und als Kopie woanders gespeichert werden (Eine Kopie speichern…).</translation>
    </message>
    <message>
        <source>Findings</source>
        <translation>Befunde</translation>
    </message>
    <message>
        <source>&amp;Mend</source>
        <translation>&amp;Beheben</translation>
    </message>
    <message>
        <source>Mends the finding chosen above, as one step you can undo</source>
        <translation>Behebt den oben gewählten Befund, in einem Schritt, den Sie rückgängig machen können</translation>
    </message>
    <message>
        <source>Mend &amp;all</source>
        <translation>&amp;Alles beheben</translation>
    </message>
    <message>
        <source>Mends every finding that can be mended, as one step you can undo</source>
        <translation>Behebt jeden behebbaren Befund, in einem Schritt, den Sie rückgängig machen können</translation>
    </message>
    <message>
        <source> [can be mended]</source>
        <translation> [behebbar]</translation>
    </message>
    <message>
        <source>Mended (save to keep it): </source>
        <translation>Behoben (speichern, um es zu behalten): </translation>
    </message>
    <message>
        <source>Nothing here can be mended: the findings left need you.</source>
        <translation>Hier lässt sich nichts beheben: die übrigen Befunde brauchen Sie.</translation>
    </message>
    <message>
        <source>mend all that can be mended</source>
        <translation>alles Behebbare beheben</translation>
    </message>
    <message numerus="yes">
        <source>%n time(s): %1</source>
        <translation>
            <numerusform>%n-mal: %1</numerusform>
            <numerusform>%n-mal: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Mended, as one step that Undo takes back:</source>
        <translation>Behoben, in einem Schritt, den Rückgängig zurücknimmt:</translation>
    </message>
    <message>
        <source>%1 cannot be used: %2</source>
        <translation>%1 kann nicht verwendet werden: %2</translation>
    </message>
    <message>
        <source>%1 is in the quiz folder but cannot be opened: it is kept as it is. Make it readable, or remove it, to replace it.</source>
        <translation>%1 liegt im Quiz-Ordner, lässt sich aber nicht öffnen: es bleibt, wie es ist. Machen Sie es lesbar oder entfernen Sie es, um es zu ersetzen.</translation>
    </message>
    <message>
        <source>replace %1</source>
        <translation>%1 ersetzen</translation>
    </message>
    <message>
        <source>Verakel Quiz Maker</source>
        <translation>Verakel Quiz-Maker</translation>
    </message>
    <message>
        <source>This could not be done: %1. The quiz in the maker is as it was before.</source>
        <translation>Das ließ sich nicht ausführen: %1. Das Quiz im Quiz-Maker ist wie zuvor.</translation>
    </message>
    <message>
        <source>A quiz holds at most 500 questions.</source>
        <translation>Ein Quiz hat höchstens 500 Fragen.</translation>
    </message>
    <message>
        <source>The quiz holds 500 questions, as many as a quiz can.</source>
        <translation>Das Quiz hat 500 Fragen, so viele, wie ein Quiz haben kann.</translation>
    </message>
    <message>
        <source>My quiz</source>
        <translation>Mein Quiz</translation>
    </message>
    <message>
        <source>%1 cannot be opened (%2): it is kept as it is</source>
        <translation>%1 kann nicht geöffnet werden (%2): es bleibt, wie es ist</translation>
    </message>
    <message>
        <source>%1 cannot be converted: %2</source>
        <translation>%1 kann nicht umgewandelt werden: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n question(s) have no right answer yet, so pupils cannot answer them right: %1. Play the quiz all the same?</source>
        <translation>
            <numerusform>%n Frage hat noch keine richtige Antwort, Schüler können sie also nicht richtig beantworten: %1. Das Quiz trotzdem spielen?</numerusform>
            <numerusform>%n Fragen haben noch keine richtige Antwort, Schüler können sie also nicht richtig beantworten: %1. Das Quiz trotzdem spielen?</numerusform>
        </translation>
    </message>
    <message>
        <source>Play it all the same</source>
        <translation>Trotzdem spielen</translation>
    </message>
    <message numerus="yes">
        <source>Both here and on disk, question(s) %1 were changed: your version is kept.</source>
        <translation>
            <numerusform>Frage %1 wurde hier und auf der Festplatte geändert: Ihre Fassung bleibt.</numerusform>
            <numerusform>Die Fragen %1 wurden hier und auf der Festplatte geändert: Ihre Fassung bleibt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Question(s) %1, which you changed, were deleted on disk: your version is kept.</source>
        <translation>
            <numerusform>Frage %1, die Sie geändert haben, wurde auf der Festplatte gelöscht: Ihre Fassung bleibt.</numerusform>
            <numerusform>Die Fragen %1, die Sie geändert haben, wurden auf der Festplatte gelöscht: Ihre Fassung bleibt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Question(s) %1, which you deleted, were changed on disk: they are back, as changed there.</source>
        <translation>
            <numerusform>Frage %1, die Sie gelöscht haben, wurde auf der Festplatte geändert: Sie ist wieder da, so wie dort geändert.</numerusform>
            <numerusform>Die Fragen %1, die Sie gelöscht haben, wurden auf der Festplatte geändert: Sie sind wieder da, so wie dort geändert.</numerusform>
        </translation>
    </message>
    <message>
        <source>The changes on disk are taken in.</source>
        <translation>Die Änderungen auf der Festplatte sind übernommen.</translation>
    </message>
    <message>
        <source>Undo takes the changes out again.</source>
        <translation>Rückgängig nimmt die Änderungen wieder heraus.</translation>
    </message>
    <message>
        <source>The end of %1 is missing (cut short in a copy?): only its top part would show, the rest grey.</source>
        <translation>Das Ende von %1 fehlt (bei einer Kopie abgeschnitten?): Nur der obere Teil wäre zu sehen, der Rest grau.</translation>
    </message>
    <message>
        <source>%1 is only %2 x %3 pixels: pupils would see a dot.</source>
        <translation>%1 ist nur %2 x %3 Pixel groß: Die Schüler sähen einen Punkt.</translation>
    </message>
    <message>
        <source>Use it all the same?</source>
        <translation>Trotzdem verwenden?</translation>
    </message>
    <message>
        <source>Use it all the same</source>
        <translation>Trotzdem verwenden</translation>
    </message>
    <message>
        <source>Your unsaved edits could not be kept aside against a crash: %1</source>
        <translation>Ihre ungespeicherten Änderungen konnten nicht für den Fall eines Absturzes beiseitegelegt werden: %1</translation>
    </message>
    <message>
        <source>This quiz has edits that were never saved: the maker ended without saving them on %1. Recover them, or discard them?</source>
        <translation>Dieses Quiz hat Änderungen, die nie gespeichert wurden: Der Quiz-Maker wurde am %1 beendet, ohne sie zu speichern. Wiederherstellen oder verwerfen?</translation>
    </message>
    <message>
        <source>Recover the edits</source>
        <translation>Änderungen wiederherstellen</translation>
    </message>
    <message>
        <source>Discard them</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <source>Show what differs</source>
        <translation>Unterschiede zeigen</translation>
    </message>
    <message numerus="yes">
        <source>%n question(s) of the quiz as saved were deleted.</source>
        <translation>
            <numerusform>%n Frage des gespeicherten Quiz wurde gelöscht.</numerusform>
            <numerusform>%n Fragen des gespeicherten Quiz wurden gelöscht.</numerusform>
        </translation>
    </message>
    <message>
        <source>Recover the edits, or discard them?</source>
        <translation>Die Änderungen wiederherstellen oder verwerfen?</translation>
    </message>
    <message>
        <source>recover the unsaved edits</source>
        <translation>ungespeicherte Änderungen wiederherstellen</translation>
    </message>
    <message>
        <source>Dup&amp;licate the question</source>
        <translation>Frage &amp;duplizieren</translation>
    </message>
    <message>
        <source>Mo&amp;ve up</source>
        <translation>Nach &amp;oben</translation>
    </message>
    <message>
        <source>Re&amp;move the question&apos;s picture</source>
        <translation>Bild der Frage &amp;entfernen</translation>
    </message>
    <message>
        <source>Replace the &amp;welcome picture…</source>
        <translation>&amp;Begrüßungsbild ersetzen…</translation>
    </message>
    <message>
        <source>Replace the &amp;fallback picture…</source>
        <translation>Ersat&amp;zbild ersetzen…</translation>
    </message>
    <message>
        <source>Replace the c&amp;losing picture…</source>
        <translation>&amp;Schlussbild ersetzen…</translation>
    </message>
    <message>
        <source>Replace the sound of &amp;NEXT…</source>
        <translation>Klang für &amp;NEXT ersetzen…</translation>
    </message>
    <message>
        <source>Replace the sound of R&amp;ESTART…</source>
        <translation>Klang für &amp;RESTART ersetzen…</translation>
    </message>
    <message>
        <source>Replace the sound of &amp;a right answer…</source>
        <translation>Klang einer richti&amp;gen Antwort ersetzen…</translation>
    </message>
    <message>
        <source>Replace the sound of a wron&amp;g answer…</source>
        <translation>Klang einer &amp;falschen Antwort ersetzen…</translation>
    </message>
    <message numerus="yes">
        <source>%n new finding(s).</source>
        <translation>
            <numerusform>%n neuer Befund.</numerusform>
            <numerusform>%n neue Befunde.</numerusform>
        </translation>
    </message>
    <message>
        <source>import from %1</source>
        <translation>Import aus %1</translation>
    </message>
    <message numerus="yes">
        <source>%n question(s) had no room: a quiz holds 500.</source>
        <translation>
            <numerusform>%n Frage hatte keinen Platz mehr: ein Quiz fasst 500.</numerusform>
            <numerusform>%n Fragen hatten keinen Platz mehr: ein Quiz fasst 500.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>… and %n more like these.</source>
        <translation>
            <numerusform>… und %n weitere dieser Art.</numerusform>
            <numerusform>… und %n weitere dieser Art.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Question(s) %1 differ from the quiz as saved.</source>
        <translation>
            <numerusform>Frage %1 weicht vom gespeicherten Quiz ab.</numerusform>
            <numerusform>Die Fragen %1 weichen vom gespeicherten Quiz ab.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Question(s) %1 are new.</source>
        <translation>
            <numerusform>Frage %1 ist neu.</numerusform>
            <numerusform>Die Fragen %1 sind neu.</numerusform>
        </translation>
    </message>
    <message>
        <source>The order of the questions, or the quiz&apos;s own pictures and sounds, differ.</source>
        <translation>Die Reihenfolge der Fragen oder die eigenen Bilder und Klänge des Quiz weichen ab.</translation>
    </message>
    <message>
        <source>&amp;Import a test, spreadsheet or Moodle quiz…</source>
        <translation>Klassenarbeit, Tabelle oder Moodle-Quiz &amp;importieren…</translation>
    </message>
    <message>
        <source>fit the texts to data.txt</source>
        <translation>die Texte an data.txt anpassen</translation>
    </message>
    <message numerus="yes">
        <source>. %n text(s) were mended to fit data.txt: straight double quotes became typographic ones, line breaks blanks.</source>
        <translation>
            <numerusform>. %n Text wurde für data.txt angepasst: gerade doppelte Anführungszeichen wurden typografisch, Zeilenumbrüche Leerzeichen.</numerusform>
            <numerusform>. %n Texte wurden für data.txt angepasst: gerade doppelte Anführungszeichen wurden typografisch, Zeilenumbrüche Leerzeichen.</numerusform>
        </translation>
    </message>
    <message>
        <source>What the checker &amp;finds:</source>
        <translation>Was die Prüfung &amp;findet:</translation>
    </message>
    <message>
        <source>Pictures (*.jpg *.jpeg *.png *.bmp *.webp *.gif *.JPG *.JPEG *.PNG *.BMP *.WEBP *.GIF)</source>
        <translation>Bilder (*.jpg *.jpeg *.png *.bmp *.webp *.gif *.JPG *.JPEG *.PNG *.BMP *.WEBP *.GIF)</translation>
    </message>
    <message>
        <source>Quiz files (*.verakel *.VERAKEL)</source>
        <translation>Quizdateien (*.verakel *.VERAKEL)</translation>
    </message>
</context>
<context>
    <name>verakel::QuestionModel</name>
    <message>
        <source>none: &quot;%1&quot;</source>
        <translation>keine: „%1“</translation>
    </message>
    <message>
        <source>What the checker finds in the question, as you type</source>
        <translation>Was die Prüfung in der Frage findet, während Sie tippen</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Frage</translation>
    </message>
    <message>
        <source>Choice A</source>
        <translation>Antwortmöglichkeit A</translation>
    </message>
    <message>
        <source>Choice B</source>
        <translation>Antwortmöglichkeit B</translation>
    </message>
    <message>
        <source>Choice C</source>
        <translation>Antwortmöglichkeit C</translation>
    </message>
    <message>
        <source>Choice D</source>
        <translation>Antwortmöglichkeit D</translation>
    </message>
    <message>
        <source>Right answer</source>
        <translation>Richtige Antwort</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Prüfung</translation>
    </message>
    <message>
        <source>edit question %1</source>
        <translation>Frage %1 bearbeiten</translation>
    </message>
    <message>
        <source>add a question</source>
        <translation>eine Frage hinzufügen</translation>
    </message>
    <message>
        <source>delete a question</source>
        <translation>eine Frage löschen</translation>
    </message>
    <message>
        <source>delete questions</source>
        <translation>Fragen löschen</translation>
    </message>
    <message>
        <source>duplicate a question</source>
        <translation>eine Frage duplizieren</translation>
    </message>
    <message>
        <source>move a question</source>
        <translation>eine Frage verschieben</translation>
    </message>
    <message>
        <source>change a picture</source>
        <translation>ein Bild ändern</translation>
    </message>
    <message>
        <source>paste questions</source>
        <translation>Fragen einfügen</translation>
    </message>
    <message>
        <source>No picture</source>
        <translation>Kein Bild</translation>
    </message>
    <message>
        <source>Picture %1, which the game cannot show</source>
        <translation>Bild %1, das das Spiel nicht zeigen kann</translation>
    </message>
    <message>
        <source>Picture %1</source>
        <translation>Bild %1</translation>
    </message>
</context>
<context>
    <name>verakel::StartPage</name>
    <message>
        <source>not there any more</source>
        <translation>nicht mehr vorhanden</translation>
    </message>
    <message numerus="yes">
        <source>%n question(s)</source>
        <translation>
            <numerusform>%n Frage</numerusform>
            <numerusform>%n Fragen</numerusform>
        </translation>
    </message>
    <message>
        <source>the game cannot read its data.txt</source>
        <translation>das Spiel kann seine data.txt nicht lesen</translation>
    </message>
    <message>
        <source>Verakel Quiz Maker</source>
        <translation>Verakel Quiz-Maker</translation>
    </message>
    <message>
        <source>Quizzes for the Verakel game: questions with four choices, a picture each, and sounds. Choose how to begin.</source>
        <translation>Quizze für das Verakel-Spiel: Fragen mit vier Antwortmöglichkeiten, je einem Bild und Klängen. Wählen Sie, wie Sie beginnen.</translation>
    </message>
    <message>
        <source>&amp;New quiz…</source>
        <translation>&amp;Neues Quiz…</translation>
    </message>
    <message>
        <source>A new quiz folder with two example questions to change, the welcome and closing pictures and the sounds.</source>
        <translation>Ein neuer Quiz-Ordner mit zwei Beispielfragen zum Ändern, dem Begrüßungs- und dem Schlussbild und den Klängen.</translation>
    </message>
    <message>
        <source>&amp;Open a quiz…</source>
        <translation>Ein Quiz ö&amp;ffnen…</translation>
    </message>
    <message>
        <source>Made in another program: %1.</source>
        <translation>In einem anderen Programm erstellt: %1.</translation>
    </message>
    <message>
        <source>&amp;Recent quizzes:</source>
        <translation>&amp;Zuletzt geöffnete Quizze:</translation>
    </message>
    <message>
        <source>Recent quizzes</source>
        <translation>Zuletzt geöffnete Quizze</translation>
    </message>
    <message>
        <source>None yet: the quizzes you open show here.</source>
        <translation>Noch keine: die Quizze, die Sie öffnen, erscheinen hier.</translation>
    </message>
    <message>
        <source>New quizzes are kept in %1, each in a folder of its own. To give a quiz to pupils, choose Quiz → Share with pupils: it becomes one file that plays with a double-click.</source>
        <translation>Neue Quizze liegen in %1, jedes in einem eigenen Ordner. Um ein Quiz Schülern zu geben, wählen Sie Quiz → Mit Schülern teilen: es wird eine Datei, die mit einem Doppelklick spielt.</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>A quiz file (.verakel), a quiz folder, or its data.txt.</source>
        <translation>Eine Quizdatei (.verakel), ein Quiz-Ordner oder seine data.txt.</translation>
    </message>
    <message>
        <source> — with edits never saved, to recover</source>
        <translation> — mit nie gespeicherten Änderungen, wiederherstellbar</translation>
    </message>
    <message>
        <source>&amp;Import a test, spreadsheet or Moodle file…</source>
        <translation>Klassenarbeit, Tabelle oder Moodle-Datei &amp;importieren…</translation>
    </message>
</context>
</TS>
