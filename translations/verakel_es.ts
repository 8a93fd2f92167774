<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>Checker</name>
    <message>
        <source>the file is UTF-16 (%1) text without the byte-order mark that says so, and the game reads it as something else: save it again as UTF-8, or as &quot;Unicode&quot; in Notepad, which writes the mark</source>
        <translation>el archivo es texto UTF-16 (%1) sin la marca de orden de bytes que lo indica, y el juego lo lee como otra cosa: guárdelo de nuevo como UTF-8, o como «Unicode» en el Bloc de notas, que escribe la marca</translation>
    </message>
    <message>
        <source>this line is not UTF-8 like the rest of the file (pasted from another document?): because of it the whole file is read as Windows-1252, and every accented letter elsewhere shows wrongly. Type its accented letters again, or save the file as UTF-8</source>
        <translation>esta línea no está en UTF-8 como el resto del archivo (¿pegada de otro documento?): por ella todo el archivo se lee como Windows-1252, y cada letra acentuada de otras líneas se ve mal. Vuelva a escribir sus letras acentuadas, o guarde el archivo como UTF-8</translation>
    </message>
    <message numerus="yes">
        <source>the texts on this line and on %n more line(s) are wrapped in typographic quotes (“ ”), as a word processor writes them: the game takes them as part of the text, and a comma inside a text splits it. Replace them with straight quotes (&quot;) around each text, for example with your editor&apos;s Replace</source>
        <translation>
            <numerusform>los textos de esta línea y de %n línea más están entre comillas tipográficas (“ ”), como las escribe un procesador de textos: el juego las toma como parte del texto, y una coma dentro de un texto lo parte en dos. Sustitúyalas por comillas rectas (&quot;) alrededor de cada texto, por ejemplo con la función Reemplazar de su editor</numerusform>
            <numerusform>los textos de esta línea y de %n líneas más están entre comillas tipográficas (“ ”), como las escribe un procesador de textos: el juego las toma como parte del texto, y una coma dentro de un texto lo parte en dos. Sustitúyalas por comillas rectas (&quot;) alrededor de cada texto, por ejemplo con la función Reemplazar de su editor</numerusform>
        </translation>
    </message>
    <message>
        <source>the texts on this line are wrapped in typographic quotes (“ ”), as a word processor writes them: the game takes them as part of the text, and a comma inside a text splits it. Replace them with straight quotes (&quot;) around each text, for example with your editor&apos;s Replace</source>
        <translation>los textos de esta línea están entre comillas tipográficas (“ ”), como las escribe un procesador de textos: el juego las toma como parte del texto, y una coma dentro de un texto lo parte en dos. Sustitúyalas por comillas rectas (&quot;) alrededor de cada texto, por ejemplo con la función Reemplazar de su editor</translation>
    </message>
    <message>
        <source>the fields are separated by semicolons, but the game needs commas: export the spreadsheet as &quot;CSV (comma delimited)&quot;, or replace the semicolons between fields by commas</source>
        <translation>los campos están separados por punto y coma, pero el juego necesita comas: exporte la hoja como «CSV (delimitado por comas)», o sustituya los puntos y coma entre campos por comas</translation>
    </message>
    <message>
        <source>the fields are separated by tabs, but the game needs commas: export the spreadsheet as &quot;CSV (comma delimited)&quot;, or replace the tabs between fields by commas</source>
        <translation>los campos están separados por tabuladores, pero el juego necesita comas: exporte la hoja como «CSV (delimitado por comas)», o sustituya los tabuladores entre campos por comas</translation>
    </message>
    <message numerus="yes">
        <source>this line has %n field(s) where the other lines have 6, so every later question is shifted: a comma outside quotes is a field separator (put texts with commas in double quotes)</source>
        <translation>
            <numerusform>esta línea tiene %n campo donde las demás tienen 6, así que cada pregunta posterior queda desplazada: una coma fuera de comillas separa campos (ponga los textos con comas entre comillas dobles)</numerusform>
            <numerusform>esta línea tiene %n campos donde las demás tienen 6, así que cada pregunta posterior queda desplazada: una coma fuera de comillas separa campos (ponga los textos con comas entre comillas dobles)</numerusform>
        </translation>
    </message>
    <message>
        <source>the game shows %1 as %2 and leaves out what follows its closing quote: %3</source>
        <translation>el juego muestra %1 como %2 y deja fuera lo que sigue a su comilla de cierre: %3</translation>
    </message>
    <message>
        <source>. A spreadsheet writes a quote inside a text as two quotes, which the game cannot read: use typographic quotes (“ ”) inside texts</source>
        <translation>. Una hoja de cálculo escribe una comilla dentro de un texto como dos comillas, que el juego no puede leer: use comillas tipográficas (“ ”) dentro de los textos</translation>
    </message>
    <message>
        <source>. A straight quote inside a text ends the text: write the quotes inside it as typographic quotes (“ ”) or single quotes (&apos; &apos;)</source>
        <translation>. Una comilla recta dentro de un texto termina el texto: escriba las comillas de dentro como tipográficas (“ ”) o simples (&apos; &apos;)</translation>
    </message>
    <message>
        <source>. Put the whole text inside the quotes</source>
        <translation>. Ponga todo el texto entre las comillas</translation>
    </message>
    <message>
        <source>note</source>
        <translation>nota</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>aviso</translation>
    </message>
    <message>
        <source>fault</source>
        <translation>fallo</translation>
    </message>
    <message>
        <source>error</source>
        <translation>error</translation>
    </message>
    <message>
        <source>data.txt holds no questions: the game shows its welcome picture and &quot;Question 0 / 0&quot;, and NEXT does nothing</source>
        <translation>data.txt no contiene preguntas: el juego muestra su imagen de bienvenida y «Question 0 / 0», y NEXT no hace nada</translation>
    </message>
    <message>
        <source>with %1 questions a wrong answer costs nothing (%2 / %1 rounds to 0), so the score stays at %3: split it into quizzes of fewer than %4 questions</source>
        <translation>con %1 preguntas una respuesta incorrecta no cuesta nada (%2 / %1 se redondea a 0), así que la puntuación se queda en %3: divídalo en cuestionarios de menos de %4 preguntas</translation>
    </message>
    <message>
        <source>there is no data.txt in the quiz folder</source>
        <translation>no hay data.txt en la carpeta del cuestionario</translation>
    </message>
    <message>
        <source>data.txt cannot be read</source>
        <translation>data.txt no se puede leer</translation>
    </message>
    <message>
        <source>data.txt cannot be read (%1)</source>
        <translation>data.txt no se puede leer (%1)</translation>
    </message>
    <message>
        <source>the game cannot start: %1 (error %2)</source>
        <translation>el juego no puede empezar: %1 (error %2)</translation>
    </message>
    <message>
        <source>there is no data.txt, but there is %1: convert it into a quiz with verakel-convert (verakel-convert %2 NEW-FOLDER), then check that folder (error %3)</source>
        <translation>no hay data.txt, pero hay %1: conviértalo en un cuestionario con verakel-convert (verakel-convert %2 CARPETA-NUEVA) y luego revise esa carpeta (error %3)</translation>
    </message>
    <message>
        <source>this line names the columns (%1, %2 ...), and the game asks it as question 1: delete the line</source>
        <translation>esta línea nombra las columnas (%1, %2 ...), y el juego la plantea como pregunta 1: borre la línea</translation>
    </message>
    <message>
        <source>the right answer is written as the letter %1</source>
        <translation>la respuesta correcta está escrita como la letra %1</translation>
    </message>
    <message>
        <source>the right answer is written as the number %1</source>
        <translation>la respuesta correcta está escrita como el número %1</translation>
    </message>
    <message>
        <source>%1, as the other answers of this quiz are, but the game takes it as the text of another choice, so the wrong choice counts as right: write the text of the choice it means instead, %2</source>
        <translation>%1, como las demás respuestas de este cuestionario, pero el juego la toma como el texto de otra opción, así que la opción equivocada cuenta como correcta: escriba en su lugar el texto de la opción que quiere decir, %2</translation>
    </message>
    <message>
        <source>%1, as the other answers of this quiz are: the game compares it with the choices&apos; texts, so no choice is right and pupils see &quot;Wrong! The answer is %2.&quot;: write the text of the choice it means instead, %3</source>
        <translation>%1, como las demás respuestas de este cuestionario: el juego la compara con los textos de las opciones, así que ninguna es correcta y los alumnos ven «Wrong! The answer is %2.»: escriba en su lugar el texto de la opción que quiere decir, %3</translation>
    </message>
    <message>
        <source>the question is empty</source>
        <translation>la pregunta está vacía</translation>
    </message>
    <message>
        <source>choice %1 is empty</source>
        <translation>la opción %1 está vacía</translation>
    </message>
    <message>
        <source>choices %1 and %2 are the same, %3</source>
        <translation>las opciones %1 y %2 son iguales, %3</translation>
    </message>
    <message>
        <source>the right answer matches choices %1: each of them counts as right</source>
        <translation>la respuesta correcta coincide con las opciones %1: cada una cuenta como correcta</translation>
    </message>
    <message>
        <source>the right answer %1 differs from choice %2 %3 only in letter case, blanks or how an accent is written, so as it stands no answer is right: the answer must match its choice exactly</source>
        <translation>la respuesta correcta %1 se distingue de la opción %2 %3 solo en mayúsculas, espacios o la forma de escribir un acento, así que tal como está ninguna respuesta es correcta: la respuesta debe coincidir exactamente con su opción</translation>
    </message>
    <message>
        <source>the right answer %1 matches no choice: this question can never be answered right</source>
        <translation>la respuesta correcta %1 no coincide con ninguna opción: esta pregunta nunca se puede acertar</translation>
    </message>
    <message>
        <source>%1 is %2 x %3 pixels: only its top-left %4 x %5 shows in the picture panel; make it %6 x %7 pixels or smaller</source>
        <translation>%1 mide %2 x %3 píxeles: solo su parte superior izquierda de %4 x %5 se ve en el marco de la imagen; hágala de %6 x %7 píxeles o menos</translation>
    </message>
    <message>
        <source>%1 is %2 x %3 pixels: pupils will see a dot</source>
        <translation>%1 mide %2 x %3 píxeles: los alumnos verán un punto</translation>
    </message>
    <message>
        <source>%1 ends before its picture does (a copy cut short?): part of it may be missing or garbled</source>
        <translation>%1 termina antes que su imagen (¿una copia cortada?): una parte puede faltar o verse mal</translation>
    </message>
    <message>
        <source>%1 is not a picture the game can read: the picture shown before it stays on screen</source>
        <translation>%1 no es una imagen que el juego pueda leer: la imagen mostrada antes se queda en pantalla</translation>
    </message>
    <message>
        <source>question %1 has no picture %2 and %3 is missing: the game stops there (error %4)</source>
        <translation>la pregunta %1 no tiene imagen %2 y falta %3: el juego se detiene ahí (error %4)</translation>
    </message>
    <message>
        <source>question %1 has no picture %2 and %3 is not a picture the game can read: the game stops there (error %4)</source>
        <translation>la pregunta %1 no tiene imagen %2 y %3 no es una imagen que el juego pueda leer: el juego se detiene ahí (error %4)</translation>
    </message>
    <message>
        <source>%1 is missing: the game stops at start (error %2)</source>
        <translation>falta %1: el juego se detiene al empezar (error %2)</translation>
    </message>
    <message>
        <source>%1 is missing: the game stops after the last answer (error %2)</source>
        <translation>falta %1: el juego se detiene tras la última respuesta (error %2)</translation>
    </message>
    <message>
        <source>%1 is not a picture the game can read: the game stops at start (error %2)</source>
        <translation>%1 no es una imagen que el juego pueda leer: el juego se detiene al empezar (error %2)</translation>
    </message>
    <message>
        <source>%1 is not a picture the game can read: the game stops after the last answer (error %2)</source>
        <translation>%1 no es una imagen que el juego pueda leer: el juego se detiene tras la última respuesta (error %2)</translation>
    </message>
    <message>
        <source>%1 is not shown: the game shows pictures as GIF only, so the fallback picture shows instead: save it as %2, at most %3 x %4 pixels</source>
        <translation>%1 no se muestra: el juego solo muestra imágenes GIF, así que se ve la imagen de reserva: guárdela como %2, de %3 x %4 píxeles como mucho</translation>
    </message>
    <message>
        <source>%1 is missing: the desktop&apos;s bell sounds instead on %2</source>
        <translation>falta %1: en su lugar suena el pitido del escritorio con %2</translation>
    </message>
    <message>
        <source>%1 cannot be played: the desktop&apos;s bell sounds instead on %2</source>
        <translation>%1 no se puede reproducir: en su lugar suena el pitido del escritorio con %2</translation>
    </message>
    <message>
        <source>%1 lasts longer than the game plays of a cue: only its first %2 seconds sound on %3</source>
        <translation>%1 dura más de lo que el juego reproduce un sonido: solo suenan sus primeros %2 segundos con %3</translation>
    </message>
    <message>
        <source>%1 holds less sound than its header claims (a copy cut short?): the cue ends early on %2</source>
        <translation>%1 contiene menos sonido del que dice su cabecera (¿una copia cortada?): el sonido termina antes de tiempo con %2</translation>
    </message>
    <message>
        <source>This cannot be mended here: in question %1 a comma inside typographic quotes has split a text in two. Import the quiz file instead (Quiz &gt; Import), which reads such quotes as quotes.</source>
        <translation>Esto no se puede corregir aquí: en la pregunta %1 una coma dentro de comillas tipográficas ha partido un texto en dos. Importe en su lugar el archivo del cuestionario (Cuestionario &gt; Importar), que lee esas comillas como comillas.</translation>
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
        <translation>una respuesta correcta</translation>
    </message>
    <message>
        <source>a wrong answer</source>
        <translation>una respuesta incorrecta</translation>
    </message>
    <message numerus="yes">
        <source> (%n more line(s) like it)</source>
        <translation>
            <numerusform> (y %n línea más como ella)</numerusform>
            <numerusform> (y %n líneas más como ella)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>no picture of its own for question(s) %1: %2 shows instead</source>
        <translation>
            <numerusform>sin imagen propia para la pregunta %1: se ve %2 en su lugar</numerusform>
            <numerusform>sin imagen propia para las preguntas %1: se ve %2 en su lugar</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>picture(s) for no question (the quiz has %2): %1; if they come from another quiz, the pictures of this quiz&apos;s questions may too</source>
        <translation>
            <numerusform>imagen que no es de ninguna pregunta (el cuestionario tiene %2): %1; si viene de otro cuestionario, quizá también las imágenes de las preguntas de este</numerusform>
            <numerusform>imágenes que no son de ninguna pregunta (el cuestionario tiene %2): %1; si vienen de otro cuestionario, quizá también las imágenes de las preguntas de este</numerusform>
        </translation>
    </message>
    <message>
        <source>data.txt is %1, not the quiz&apos;s text: the game would show its bytes as questions; convert it into a quiz with verakel-convert (verakel-convert data.txt NEW-FOLDER)</source>
        <translation>data.txt es %1, no el texto del cuestionario: el juego mostraría sus bytes como preguntas; conviértalo en un cuestionario con verakel-convert (verakel-convert data.txt CARPETA-NUEVA)</translation>
    </message>
    <message>
        <source>the result line</source>
        <translation>la línea de resultado</translation>
    </message>
    <message>
        <source>%1 %2 is too long for its box: only %3 shows (the whole text shows when the mouse rests on it)</source>
        <translation>%1 %2 no cabe en su casilla: solo se ve %3 (el texto entero aparece al dejar el ratón encima)</translation>
    </message>
</context>
<context>
    <name>Converter</name>
    <message>
        <source>%1 already exists: name a new file, or add --force to replace it</source>
        <translation>%1 ya existe: nombre un archivo nuevo, o añada --force para sustituirlo</translation>
    </message>
    <message>
        <source>the quiz file could not be written: %1</source>
        <translation>no se pudo escribir el archivo de cuestionario: %1</translation>
    </message>
    <message>
        <source>a quiz whose data.txt the game cannot read went into the quiz file %1</source>
        <translation>un cuestionario cuyo data.txt el juego no puede leer pasó al archivo de cuestionario %1</translation>
    </message>
    <message numerus="yes">
        <source>%n question(s) went into the quiz file %1</source>
        <translation>
            <numerusform>%n pregunta pasó al archivo de cuestionario %1</numerusform>
            <numerusform>%n preguntas pasaron al archivo de cuestionario %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 already exists: name a new folder for the quiz, or add --force to replace the quiz in it</source>
        <translation>%1 ya existe: nombre una carpeta nueva para el cuestionario, o añada --force para sustituir el cuestionario que contiene</translation>
    </message>
    <message>
        <source>the quiz could not be written: %1; %2</source>
        <translation>no se pudo escribir el cuestionario: %1; %2</translation>
    </message>
    <message>
        <source>%1 is as it was</source>
        <translation>%1 está como estaba</translation>
    </message>
    <message>
        <source>%1 was not made</source>
        <translation>%1 no se creó</translation>
    </message>
    <message>
        <source>a quiz whose data.txt the game cannot read came over into %1</source>
        <translation>un cuestionario cuyo data.txt el juego no puede leer pasó a %1</translation>
    </message>
    <message numerus="yes">
        <source>%n question(s) came over into %1</source>
        <translation>
            <numerusform>%n pregunta pasó a %1</numerusform>
            <numerusform>%n preguntas pasaron a %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: name the file .verakel (a quiz file), .xml (Moodle XML), .gift, .aiken, .txt (Aiken), .csv or .tsv</source>
        <translation>%1: ponga al archivo la extensión .verakel (un archivo de cuestionario), .xml (Moodle XML), .gift, .aiken, .txt (Aiken), .csv o .tsv</translation>
    </message>
    <message>
        <source>it is a question of the kind &quot;%1&quot;, not multiple choice</source>
        <translation>es una pregunta del tipo «%1», no de opción múltiple</translation>
    </message>
    <message>
        <source>it takes several answers, not one</source>
        <translation>pide varias respuestas, no una</translation>
    </message>
    <message>
        <source>the part marks for %1 are dropped: the game counts one right answer, and the others as wrong</source>
        <translation>se descartan los puntos parciales de %1: el juego cuenta una respuesta correcta y las demás como incorrectas</translation>
    </message>
    <message>
        <source>the file %1 is not a picture, and a question shows only a picture: left out</source>
        <translation>el archivo %1 no es una imagen, y una pregunta solo muestra una imagen: se deja fuera</translation>
    </message>
    <message>
        <source>the picture %1 is empty: the fallback picture shows instead</source>
        <translation>la imagen %1 está vacía: se ve la imagen de reserva en su lugar</translation>
    </message>
    <message>
        <source>the picture %1 is left out: the file holds more picture data than a quiz can use; the fallback picture shows instead</source>
        <translation>la imagen %1 se deja fuera: el archivo contiene más datos de imagen de los que un cuestionario puede usar; se ve la imagen de reserva en su lugar</translation>
    </message>
    <message>
        <source>line %1: the file ends before its XML does (cut off in a download or a copy?), so none of it is taken</source>
        <translation>línea %1: el archivo termina antes que su XML (¿cortado en una descarga o una copia?), así que no se toma nada de él</translation>
    </message>
    <message>
        <source>line %1: the file is not well-formed XML (%2), so none of it is taken</source>
        <translation>línea %1: el archivo no es XML bien formado (%2), así que no se toma nada de él</translation>
    </message>
    <message>
        <source>content.xml is missing: the spreadsheet is damaged</source>
        <translation>falta content.xml: la hoja de cálculo está dañada</translation>
    </message>
    <message>
        <source>a picture on the sheet is anchored to the page, not to a cell, so it belongs to no question: left out (anchor it to its question&apos;s cell)</source>
        <translation>una imagen de la hoja está anclada a la página, no a una celda, así que no es de ninguna pregunta: se deja fuera (ánclela a la celda de su pregunta)</translation>
    </message>
    <message>
        <source>the picture is too large to convert</source>
        <translation>la imagen es demasiado grande para convertirla</translation>
    </message>
    <message>
        <source>it is not a picture that can be read (%1)</source>
        <translation>no es una imagen legible (%1)</translation>
    </message>
    <message>
        <source>its colours could not be reduced to a palette</source>
        <translation>sus colores no se pudieron reducir a una paleta</translation>
    </message>
    <message>
        <source>the GIF could not be written (%1)</source>
        <translation>no se pudo escribir el GIF (%1)</translation>
    </message>
    <message>
        <source>read as a table: %1</source>
        <translation>leído como tabla: %1</translation>
    </message>
    <message>
        <source>read as Aiken</source>
        <translation>leído como Aiken</translation>
    </message>
    <message>
        <source>read as GIFT</source>
        <translation>leído como GIFT</translation>
    </message>
    <message>
        <source>%1 is not there</source>
        <translation>%1 no existe</translation>
    </message>
    <message>
        <source>%1 is larger than %2 MB, more than any quiz file</source>
        <translation>%1 ocupa más de %2 MB, más que cualquier archivo de cuestionario</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 no se puede leer: %2</translation>
    </message>
    <message>
        <source>read as Moodle XML</source>
        <translation>leído como Moodle XML</translation>
    </message>
    <message>
        <source>only the first %1 MB of %2 are read: a quiz of 500 questions never needs more, and the rest is left out</source>
        <translation>solo se leen los primeros %1 MB de %2: un cuestionario de 500 preguntas nunca necesita más, y el resto se deja fuera</translation>
    </message>
    <message>
        <source>the picture %1 is not beside the source: the fallback picture shows instead</source>
        <translation>la imagen %1 no está junto al origen: se ve la imagen de reserva en su lugar</translation>
    </message>
    <message>
        <source>the picture %1 cannot be read: the fallback picture shows instead</source>
        <translation>la imagen %1 no se puede leer: se ve la imagen de reserva en su lugar</translation>
    </message>
    <message>
        <source>the picture %1: %2: the fallback picture shows instead</source>
        <translation>la imagen %1: %2: se ve la imagen de reserva en su lugar</translation>
    </message>
    <message>
        <source>the end of %1 is missing (cut short in a copy?): only its top part shows</source>
        <translation>falta el final de %1 (¿copia cortada?): solo se ve su parte de arriba</translation>
    </message>
    <message>
        <source>%1 is a file: name a new folder for the quiz</source>
        <translation>%1 es un archivo: nombre una carpeta nueva para el cuestionario</translation>
    </message>
    <message numerus="yes">
        <source>%n more note(s) about questions</source>
        <translation>
            <numerusform>%n nota más sobre preguntas</numerusform>
            <numerusform>%n notas más sobre preguntas</numerusform>
        </translation>
    </message>
    <message>
        <source>skipped: %1</source>
        <translation>omitida: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n more question(s) skipped</source>
        <translation>
            <numerusform>%n pregunta más omitida</numerusform>
            <numerusform>%n preguntas más omitidas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n more question(s) left out: a quiz holds at most %1</source>
        <translation>
            <numerusform>%n pregunta más se deja fuera: un cuestionario tiene como mucho %1</numerusform>
            <numerusform>%n preguntas más se dejan fuera: un cuestionario tiene como mucho %1</numerusform>
        </translation>
    </message>
    <message>
        <source>no question came over: %1</source>
        <translation>no pasó ninguna pregunta: %1</translation>
    </message>
    <message>
        <source>%1: its line breaks became blanks, as a box shows one line</source>
        <translation>%1: sus saltos de línea se han convertido en espacios, ya que una casilla muestra una línea</translation>
    </message>
    <message numerus="yes">
        <source>%n more picture(s) did not come over</source>
        <translation>
            <numerusform>%n imagen más no pasó</numerusform>
            <numerusform>%n imágenes más no pasaron</numerusform>
        </translation>
    </message>
    <message>
        <source>; the quiz it replaced is kept as data.txt.bak</source>
        <translation>; el cuestionario sustituido se guarda como data.txt.bak</translation>
    </message>
    <message>
        <source>%1 is one of the quiz&apos;s own files: name a file outside the quiz</source>
        <translation>%1 es uno de los archivos del propio cuestionario: nombre un archivo fuera del cuestionario</translation>
    </message>
    <message>
        <source>the quiz cannot be read: %1</source>
        <translation>el cuestionario no se puede leer: %1</translation>
    </message>
    <message>
        <source>skipped: its right answer matches none of its choices</source>
        <translation>omitida: su respuesta correcta no coincide con ninguna de sus opciones</translation>
    </message>
    <message>
        <source>its picture is left out: %1</source>
        <translation>su imagen se deja fuera: %1</translation>
    </message>
    <message>
        <source>not written: its text starts like a choice or an answer line (&quot;%1…&quot;), which Moodle would read as one</source>
        <translation>no se escribe: su texto empieza como una opción o una línea de respuesta («%1…»), que Moodle leería como tal</translation>
    </message>
    <message>
        <source>%1: name the file .xml (Moodle XML), .gift, .aiken, .txt (Aiken), .csv or .tsv</source>
        <translation>%1: ponga al archivo la extensión .xml (Moodle XML), .gift, .aiken, .txt (Aiken), .csv o .tsv</translation>
    </message>
    <message numerus="yes">
        <source>left out, as this format cannot hold pictures (Moodle XML can): %n picture(s)</source>
        <translation>
            <numerusform>se deja fuera, porque este formato no puede contener imágenes (Moodle XML sí): %n imagen</numerusform>
            <numerusform>se dejan fuera, porque este formato no puede contener imágenes (Moodle XML sí): %n imágenes</numerusform>
        </translation>
    </message>
    <message>
        <source>no question could go out: %1 was not written</source>
        <translation>no pudo salir ninguna pregunta: %1 no se escribió</translation>
    </message>
    <message>
        <source>the file could not be written: %1</source>
        <translation>no se pudo escribir el archivo: %1</translation>
    </message>
    <message>
        <source>%1, line %2: the spreadsheet is cut off or broken (%3), so none of it is taken</source>
        <translation>%1, línea %2: la hoja de cálculo está cortada o dañada (%3), así que no se toma nada de ella</translation>
    </message>
    <message>
        <source>%1 unpacks to more than %2 MB, far more than any quiz needs, so none of it is taken</source>
        <translation>%1 se descomprime en más de %2 MB, mucho más de lo que necesita un cuestionario, así que no se toma nada de él</translation>
    </message>
    <message>
        <source>line %1, question %2: </source>
        <translation>línea %1, pregunta %2: </translation>
    </message>
    <message>
        <source>line %1: </source>
        <translation>línea %1: </translation>
    </message>
    <message>
        <source>question %1: </source>
        <translation>pregunta %1: </translation>
    </message>
    <message>
        <source>choice %1, &quot;%2&quot;</source>
        <translation>opción %1, «%2»</translation>
    </message>
    <message>
        <source>the right answer &quot;%1&quot; is taken as %2</source>
        <translation>la respuesta correcta «%1» se toma como %2</translation>
    </message>
    <message>
        <source>the right answer &quot;%1&quot; is taken as %2: they differ only in letter case, blanks or how an accent is written</source>
        <translation>la respuesta correcta «%1» se toma como %2: solo se distinguen en mayúsculas, espacios o la forma de escribir un acento</translation>
    </message>
    <message>
        <source>its right answer &quot;%1&quot; matches none of its choices, and differs only in letter case or blanks from %2 and from %3</source>
        <translation>su respuesta correcta «%1» no coincide con ninguna de sus opciones, y solo se distingue en mayúsculas o espacios de %2 y de %3</translation>
    </message>
    <message>
        <source>its right answer &quot;%1&quot; matches none of its choices</source>
        <translation>su respuesta correcta «%1» no coincide con ninguna de sus opciones</translation>
    </message>
    <message>
        <source>the question has no text</source>
        <translation>la pregunta no tiene texto</translation>
    </message>
    <message>
        <source>one of its choices is empty</source>
        <translation>una de sus opciones está vacía</translation>
    </message>
    <message>
        <source>no choice is marked right</source>
        <translation>ninguna opción está marcada como correcta</translation>
    </message>
    <message>
        <source>the right answer matches no choice</source>
        <translation>la respuesta correcta no coincide con ninguna opción</translation>
    </message>
    <message>
        <source>%1 is longer than the %2 characters the game shows: it is cut there</source>
        <translation>%1 es más largo que los %2 caracteres que muestra el juego: se corta ahí</translation>
    </message>
    <message>
        <source>a choice</source>
        <translation>una opción</translation>
    </message>
    <message>
        <source>it is not a spreadsheet (not a zip archive)</source>
        <translation>no es una hoja de cálculo (no es un archivo zip)</translation>
    </message>
    <message>
        <source>it is a zip archive, but neither an .ods nor an .xlsx spreadsheet</source>
        <translation>es un archivo zip, pero ni una hoja .ods ni una .xlsx</translation>
    </message>
    <message>
        <source>the spreadsheet has no sheet</source>
        <translation>la hoja de cálculo no tiene ninguna hoja</translation>
    </message>
    <message>
        <source>the spreadsheet has no sheet &quot;%1&quot;; its sheets are %2</source>
        <translation>la hoja de cálculo no tiene la hoja «%1»; sus hojas son %2</translation>
    </message>
    <message>
        <source>the questions are taken from the sheet &quot;%1&quot; (--sheet chooses another of %2)</source>
        <translation>las preguntas se toman de la hoja «%1» (--sheet elige otra de %2)</translation>
    </message>
    <message>
        <source>OpenDocument spreadsheet, sheet &quot;%1&quot;</source>
        <translation>hoja de cálculo OpenDocument, hoja «%1»</translation>
    </message>
    <message>
        <source>Excel workbook, sheet &quot;%1&quot;, numbers as on a %2 desktop</source>
        <translation>libro de Excel, hoja «%1», números como en un escritorio en %2</translation>
    </message>
    <message>
        <source>row %1 comes before the column names: left out</source>
        <translation>la fila %1 va antes de los nombres de las columnas: se deja fuera</translation>
    </message>
    <message>
        <source>rows %1 to %2 come before the column names: left out</source>
        <translation>las filas %1 a %2 van antes de los nombres de las columnas: se dejan fuera</translation>
    </message>
    <message>
        <source>row %1 names the columns: skipped</source>
        <translation>la fila %1 nombra las columnas: se omite</translation>
    </message>
    <message>
        <source>column A holds running numbers: left out</source>
        <translation>la columna A contiene números correlativos: se deja fuera</translation>
    </message>
    <message>
        <source>no column names the right answer</source>
        <translation>ninguna columna nombra la respuesta correcta</translation>
    </message>
    <message>
        <source>the answer column holds letters A to D</source>
        <translation>la columna de respuestas contiene letras de la A a la D</translation>
    </message>
    <message>
        <source>the answer column holds numbers 1 to 4</source>
        <translation>la columna de respuestas contiene números del 1 al 4</translation>
    </message>
    <message>
        <source>the answer column holds the right choice&apos;s text</source>
        <translation>la columna de respuestas contiene el texto de la opción correcta</translation>
    </message>
    <message>
        <source>row %1 has nothing in the question&apos;s columns: left out</source>
        <translation>la fila %1 no tiene nada en las columnas de la pregunta: se deja fuera</translation>
    </message>
    <message>
        <source>cell %1 shows %2, the error of a formula that failed: mend it in the sheet</source>
        <translation>la celda %1 muestra %2, el error de una fórmula que ha fallado: corríjala en la hoja</translation>
    </message>
    <message>
        <source>its picture is the one pasted into row %1 of the sheet</source>
        <translation>su imagen es la pegada en la fila %1 de la hoja</translation>
    </message>
    <message>
        <source>comma-separated</source>
        <translation>separado por comas</translation>
    </message>
    <message>
        <source>semicolon-separated</source>
        <translation>separado por punto y coma</translation>
    </message>
    <message>
        <source>tab-separated</source>
        <translation>separado por tabuladores</translation>
    </message>
    <message>
        <source>it has no answers in { }: a description, not a question</source>
        <translation>no tiene respuestas entre { }: una descripción, no una pregunta</translation>
    </message>
    <message>
        <source>it is not a multiple-choice question</source>
        <translation>no es una pregunta de opción múltiple</translation>
    </message>
    <message>
        <source>it is a short-answer question, not multiple choice</source>
        <translation>es una pregunta de respuesta corta, no de opción múltiple</translation>
    </message>
    <message>
        <source>no choice earns full marks, and the game takes one right answer (part marks for %1)</source>
        <translation>ninguna opción da la puntuación completa, y el juego toma una sola respuesta correcta (puntos parciales para %1)</translation>
    </message>
    <message>
        <source>it ends without an ANSWER: line</source>
        <translation>termina sin línea ANSWER:</translation>
    </message>
    <message>
        <source>line %1 is neither its next choice nor its ANSWER: line</source>
        <translation>la línea %1 no es ni su siguiente opción ni su línea ANSWER:</translation>
    </message>
    <message>
        <source>cell %1 refers to a text that the workbook lacks (shared text %2): save the workbook again</source>
        <translation>la celda %1 remite a un texto que el libro no tiene (texto compartido %2): vuelva a guardar el libro</translation>
    </message>
    <message numerus="yes">
        <source>; %n skipped</source>
        <translation>
            <numerusform>; %n omitida</numerusform>
            <numerusform>; %n omitidas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n question(s) went out to %1</source>
        <translation>
            <numerusform>%n pregunta salió a %1</numerusform>
            <numerusform>%n preguntas salieron a %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>hidden in the sheet, left out: row(s) %1</source>
        <translation>
            <numerusform>oculta en la hoja, se deja fuera: fila %1</numerusform>
            <numerusform>ocultas en la hoja, se dejan fuera: filas %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>hidden in the sheet, left out: column(s) %1</source>
        <translation>
            <numerusform>oculta en la hoja, se deja fuera: columna %1</numerusform>
            <numerusform>ocultas en la hoja, se dejan fuera: columnas %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>line(s) %1 and more: the file is marked as UTF-8, but a byte there is not UTF-8; it shows as �: type that letter again</source>
        <translation>
            <numerusform>línea %1 y más: el archivo está marcado como UTF-8, pero un byte ahí no es UTF-8; se ve como �: vuelva a escribir esa letra</numerusform>
            <numerusform>líneas %1 y más: el archivo está marcado como UTF-8, pero un byte ahí no es UTF-8; se ve como �: vuelva a escribir esa letra</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>line(s) %1: the file is marked as UTF-8, but a byte there is not UTF-8; it shows as �: type that letter again</source>
        <translation>
            <numerusform>línea %1: el archivo está marcado como UTF-8, pero un byte ahí no es UTF-8; se ve como �: vuelva a escribir esa letra</numerusform>
            <numerusform>líneas %1: el archivo está marcado como UTF-8, pero un byte ahí no es UTF-8; se ve como �: vuelva a escribir esa letra</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>it has %n choice(s), and the game asks exactly 4</source>
        <translation>
            <numerusform>tiene %n opción, y el juego plantea exactamente 4</numerusform>
            <numerusform>tiene %n opciones, y el juego plantea exactamente 4</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n choices are marked right, and the game takes one right answer</source>
        <translation>
            <numerusform>%n opción está marcada como correcta, y el juego toma una sola respuesta correcta</numerusform>
            <numerusform>%n opciones están marcadas como correctas, y el juego toma una sola respuesta correcta</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>not part of a question, left out: column(s) %1</source>
        <translation>
            <numerusform>no forma parte de una pregunta, se deja fuera: columna %1</numerusform>
            <numerusform>no forman parte de una pregunta, se dejan fuera: columnas %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>it has %n column(s); a question needs 6: the question, choices A to D and the right answer (and a seventh for a picture, if you like); or give the sheet a row naming its columns</source>
        <translation>
            <numerusform>tiene %n columna; una pregunta necesita 6: la pregunta, las opciones A a D y la respuesta correcta (y una séptima para una imagen, si quiere); o dé a la hoja una fila que nombre sus columnas</numerusform>
            <numerusform>tiene %n columnas; una pregunta necesita 6: la pregunta, las opciones A a D y la respuesta correcta (y una séptima para una imagen, si quiere); o dé a la hoja una fila que nombre sus columnas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>left out, in rows without a question: %n picture(s)</source>
        <translation>
            <numerusform>se deja fuera, en filas sin pregunta: %n imagen</numerusform>
            <numerusform>se dejan fuera, en filas sin pregunta: %n imágenes</numerusform>
        </translation>
    </message>
    <message>
        <source>Mac Roman</source>
        <translation>Mac Roman</translation>
    </message>
    <message>
        <source>%1 is named %2, but it is %3: read as such</source>
        <translation>%1 tiene la extensión %2, pero es %3: se lee como tal</translation>
    </message>
    <message>
        <source>the picture %1 lies outside the source&apos;s folder, so it is left out: put it in that folder or one below it</source>
        <translation>la imagen %1 está fuera de la carpeta del origen, así que se omite: póngala en esa carpeta o en una subcarpeta</translation>
    </message>
    <message>
        <source>its picture %1 is missing from the workbook, which is damaged: insert the picture again</source>
        <translation>falta su imagen %1 en el libro, que está dañado: inserte la imagen de nuevo</translation>
    </message>
    <message>
        <source>its picture %1 is left out: the workbook holds more than %2 pictures</source>
        <translation>su imagen %1 se omite: el libro contiene más de %2 imágenes</translation>
    </message>
    <message>
        <source>its picture %1 is larger than %2 MB, far more than the game shows: left out (make it smaller and insert it again)</source>
        <translation>su imagen %1 ocupa más de %2 MB, mucho más de lo que muestra el juego: se omite (redúzcala e insértela de nuevo)</translation>
    </message>
    <message>
        <source>its picture is a link to %1, outside the workbook: left out (insert the picture itself, not a link)</source>
        <translation>su imagen es un vínculo a %1, fuera del libro: se omite (inserte la imagen misma, no un vínculo)</translation>
    </message>
    <message>
        <source>the file&apos;s letters are read as %1, though read as %2 they look almost as right: if letters such as ä, é or ñ look wrong, save the file as UTF-8 and convert it again</source>
        <translation>las letras del archivo se leen como %1, aunque leídas como %2 parecen casi igual de correctas: si letras como ä, é o ñ se ven mal, guarde el archivo como UTF-8 y conviértalo de nuevo</translation>
    </message>
    <message numerus="yes">
        <source>%n right answer(s) written as a sentence, such as &quot;%1&quot;, are read as the one letter or number in them</source>
        <translation>
            <numerusform>%n respuesta correcta escrita como frase, como «%1», se lee como la única letra o número que contiene</numerusform>
            <numerusform>%n respuestas correctas escritas como frase, como «%1», se leen como la única letra o número que contienen</numerusform>
        </translation>
    </message>
    <message>
        <source>Excel 97-2003 workbook, sheet &quot;%1&quot;, numbers as on a %2 desktop</source>
        <translation>libro de Excel 97-2003, hoja «%1», números como en un escritorio %2</translation>
    </message>
    <message>
        <source>rows %1 and %2 name the columns: skipped</source>
        <translation>las filas %1 y %2 nombran las columnas: se omiten</translation>
    </message>
    <message>
        <source>column %1 is taken as the right answer: no header names it, and each of its cells names one of its row&apos;s choices</source>
        <translation>la columna %1 se toma como la respuesta correcta: ningún encabezado la nombra, y cada una de sus celdas indica una de las opciones de su fila</translation>
    </message>
    <message>
        <source>column %1 (&quot;%2&quot;) is taken as the right answer: each of its cells names one of its row&apos;s choices</source>
        <translation>la columna %1 («%2») se toma como la respuesta correcta: cada una de sus celdas indica una de las opciones de su fila</translation>
    </message>
    <message>
        <source>cell %1 holds a formula with no computed value: open and save the file in a spreadsheet program</source>
        <translation>la celda %1 contiene una fórmula sin valor calculado: abra y guarde el archivo en una hoja de cálculo</translation>
    </message>
    <message>
        <source>its text is read as %1</source>
        <translation>su texto se lee como %1</translation>
    </message>
    <message>
        <source>it is larger than %1 MB, more than any quiz needs, so none of it is taken</source>
        <translation>ocupa más de %1 MB, más de lo que necesita cualquier cuestionario, así que no se toma nada</translation>
    </message>
    <message>
        <source>it is an Excel 97-2003 workbook that cannot be read (damaged, or protected with a password): open it in Excel or LibreOffice and save it as .xlsx or .ods</source>
        <translation>es un libro de Excel 97-2003 que no se puede leer (dañado o protegido con contraseña): ábralo en Excel o LibreOffice y guárdelo como .xlsx u .ods</translation>
    </message>
    <message>
        <source>an Excel 97-2003 workbook is read without what this reader cannot see in it: number formats (50 % reads as 0.5, dates as this desktop&apos;s short date), truth values, the results of formulas, hidden rows and pictures; check those questions, or save the workbook as .xlsx and convert that</source>
        <translation>un libro de Excel 97-2003 se lee sin lo que este lector no ve en él: formatos de número (50 % se lee como 0,5, las fechas en el formato corto de este escritorio), valores lógicos, resultados de fórmulas, filas ocultas e imágenes; revise esas preguntas, o guarde el libro como .xlsx y convierta ese</translation>
    </message>
    <message>
        <source>%1 holds more than %2 texts, far more than any quiz needs, so none of it is taken</source>
        <translation>%1 contiene más de %2 textos, mucho más de lo que necesita cualquier cuestionario, así que no se toma nada</translation>
    </message>
    <message numerus="yes">
        <source>no quiz file was made: the game cannot show %n of the quiz&apos;s picture(s) (%1); replace or remove them, and convert again</source>
        <translation>
            <numerusform>no se creó ningún archivo de cuestionario: el juego no puede mostrar %n imagen del cuestionario (%1); sustitúyala o quítela y vuelva a convertir</numerusform>
            <numerusform>no se creó ningún archivo de cuestionario: el juego no puede mostrar %n imágenes del cuestionario (%1); sustitúyalas o quítelas y vuelva a convertir</numerusform>
        </translation>
    </message>
    <message>
        <source>read as a written test in Markdown</source>
        <translation>leído como examen escrito en Markdown</translation>
    </message>
    <message>
        <source>read as a written test</source>
        <translation>leído como examen escrito</translation>
    </message>
    <message>
        <source>read as a Word document</source>
        <translation>leído como documento de Word</translation>
    </message>
    <message>
        <source>read as an OpenDocument text</source>
        <translation>leído como texto OpenDocument</translation>
    </message>
    <message>
        <source>read as a PDF</source>
        <translation>leído como PDF</translation>
    </message>
    <message>
        <source>%1 cannot be unpacked: the file is damaged</source>
        <translation>%1 no se puede descomprimir: el archivo está dañado</translation>
    </message>
    <message>
        <source>its picture %1 is missing from the document, which is damaged: insert the picture again</source>
        <translation>falta su imagen %1 en el documento, que está dañado: inserte la imagen de nuevo</translation>
    </message>
    <message>
        <source>its picture %1 is left out: the document holds more than %2 pictures</source>
        <translation>su imagen %1 se deja fuera: el documento contiene más de %2 imágenes</translation>
    </message>
    <message>
        <source>its picture %1 is left out: the pictures add up to more than %2 MB (make them smaller)</source>
        <translation>su imagen %1 se deja fuera: las imágenes suman más de %2 MB (redúzcalas)</translation>
    </message>
    <message>
        <source>its picture %1 cannot be unpacked: the file is damaged</source>
        <translation>su imagen %1 no se puede descomprimir: el archivo está dañado</translation>
    </message>
    <message>
        <source>%1, line %2: the document is cut off or broken (%3), so none of it is taken</source>
        <translation>%1, línea %2: el documento está cortado o dañado (%3), así que no se toma nada de él</translation>
    </message>
    <message>
        <source>right answers are read as marked %1</source>
        <translation>las respuestas correctas se leen como marcadas %1</translation>
    </message>
    <message>
        <source>skipped: %1: “%2”</source>
        <translation>omitida: %1: «%2»</translation>
    </message>
    <message>
        <source>not read (%1): “%2”</source>
        <translation>no leído (%1): «%2»</translation>
    </message>
    <message numerus="yes">
        <source>%n more line(s) not read</source>
        <translation>
            <numerusform>%n línea más no leída</numerusform>
            <numerusform>%n líneas más no leídas</numerusform>
        </translation>
    </message>
    <message>
        <source>paragraph %1, question %2: </source>
        <translation>párrafo %1, pregunta %2: </translation>
    </message>
    <message>
        <source>paragraph %1: </source>
        <translation>párrafo %1: </translation>
    </message>
    <message>
        <source>page %1, question %2: </source>
        <translation>página %1, pregunta %2: </translation>
    </message>
    <message>
        <source>page %1: </source>
        <translation>página %1: </translation>
    </message>
    <message numerus="yes">
        <source>%n questions follow each other without a blank line between them, as GIFT needs: put one after each question</source>
        <translation>
            <numerusform>%n pregunta sigue sin línea en blanco, como GIFT necesita: ponga una tras cada pregunta</numerusform>
            <numerusform>%n preguntas se siguen sin línea en blanco entre ellas, como GIFT necesita: ponga una tras cada pregunta</numerusform>
        </translation>
    </message>
    <message>
        <source>line %1 letters a choice in a small letter (&quot;%2&quot;): Aiken letters its choices in capitals (A. B. C. D.)</source>
        <translation>la línea %1 señala una opción con una minúscula («%2»): Aiken señala sus opciones con mayúsculas (A. B. C. D.)</translation>
    </message>
    <message>
        <source>row %1 is taken as the row that names the columns: unlike the rows under it, its answer (&quot;%2&quot;) names none of its choices</source>
        <translation>la fila %1 se toma como la que nombra las columnas: a diferencia de las filas de debajo, su respuesta («%2») no nombra ninguna de sus opciones</translation>
    </message>
    <message>
        <source>cell %1 shows nothing here: an Excel 97-2003 workbook does not give the converter a formula&apos;s result, and an empty cell looks the same; save the workbook as .xlsx or .ods and convert that</source>
        <translation>la celda %1 no muestra nada aquí: un libro de Excel 97-2003 no da al convertidor el resultado de una fórmula, y una celda vacía se ve igual; guarde el libro como .xlsx u .ods y convierta ese</translation>
    </message>
    <message>
        <source>column %1, hidden in the sheet, holds the right answers: it is read all the same</source>
        <translation>la columna %1, oculta en la hoja, contiene las respuestas correctas: se lee de todos modos</translation>
    </message>
    <message>
        <source>it is %1 that is damaged or cut off: its parts cannot be found, so nothing of it can be read. Open it in its program and save it again, or take an earlier copy</source>
        <translation>es %1 dañado o cortado: no se encuentran sus partes, así que no se puede leer nada de él. Ábralo en su programa y guárdelo de nuevo, o tome una copia anterior</translation>
    </message>
    <message>
        <source>of the question</source>
        <translation>de la pregunta</translation>
    </message>
    <message>
        <source>%1: its straight double quotes became typographic ones (“ ”), which data.txt can hold</source>
        <translation>%1: sus comillas dobles rectas pasaron a ser tipográficas (“ ”), que data.txt puede contener</translation>
    </message>
</context>
<context>
    <name>Documents</name>
    <message>
        <source>an open question: it has no choices</source>
        <translation>una pregunta abierta: no tiene opciones</translation>
    </message>
    <message>
        <source>a true or false question: the game asks four choices</source>
        <translation>una pregunta de verdadero o falso: el juego pregunta cuatro opciones</translation>
    </message>
    <message>
        <source>it is not a Word document that can be read: it is damaged or of another kind</source>
        <translation>no es un documento de Word legible: está dañado o es de otro tipo</translation>
    </message>
    <message>
        <source>it is not an OpenDocument text that can be read: it is damaged or of another kind</source>
        <translation>no es un texto OpenDocument legible: está dañado o es de otro tipo</translation>
    </message>
    <message>
        <source>%1 lines that repeat at the top or foot of the pages are left out</source>
        <translation>se omiten %1 líneas que se repiten arriba o abajo de las páginas</translation>
    </message>
    <message>
        <source>the PDF is too large to read</source>
        <translation>el PDF es demasiado grande para leerlo</translation>
    </message>
    <message>
        <source>the PDF is damaged and cannot be read</source>
        <translation>el PDF está dañado y no se puede leer</translation>
    </message>
    <message>
        <source>the PDF is protected with a password: save it without one, or use the document it was made from</source>
        <translation>el PDF está protegido con contraseña: guárdelo sin ella, o use el documento del que se hizo</translation>
    </message>
    <message>
        <source>only the first %1 pages are read</source>
        <translation>solo se leen las primeras %1 páginas</translation>
    </message>
    <message>
        <source>it is a scan: its pages are pictures without text. Use the document the test was written in (.docx, .odt), or type it in the maker</source>
        <translation>es un escaneo: sus páginas son imágenes sin texto. Use el documento en el que se escribió el examen (.docx, .odt), o escríbalo en el editor de cuestionarios</translation>
    </message>
    <message>
        <source>in bold</source>
        <translation>en negrita</translation>
    </message>
    <message>
        <source>in italics</source>
        <translation>en cursiva</translation>
    </message>
    <message>
        <source>underlined</source>
        <translation>subrayadas</translation>
    </message>
    <message>
        <source>highlighted</source>
        <translation>resaltadas</translation>
    </message>
    <message>
        <source>in colour</source>
        <translation>en color</translation>
    </message>
    <message>
        <source>by a star, tick or ticked box</source>
        <translation>con un asterisco, una marca o una casilla marcada</translation>
    </message>
    <message>
        <source>by an answer line under the choices</source>
        <translation>con una línea de respuesta bajo las opciones</translation>
    </message>
    <message>
        <source>by a key of answers</source>
        <translation>con una clave de respuestas</translation>
    </message>
    <message>
        <source>by a letter after the question</source>
        <translation>con una letra tras la pregunta</translation>
    </message>
    <message>
        <source>the key of answers at the end numbers its answers once, but the questions are numbered from 1 again in each section: it is not taken</source>
        <translation>la clave de respuestas del final numera sus respuestas una sola vez, pero las preguntas vuelven a empezar en 1 en cada sección: no se toma</translation>
    </message>
    <message>
        <source>before the first question</source>
        <translation>antes de la primera pregunta</translation>
    </message>
    <message>
        <source>after question %1</source>
        <translation>después de la pregunta %1</translation>
    </message>
    <message>
        <source>an instruction repeated in every question</source>
        <translation>una instrucción repetida en cada pregunta</translation>
    </message>
    <message>
        <source>a heading, %1</source>
        <translation>un título, %1</translation>
    </message>
    <message>
        <source>a picture, %1</source>
        <translation>una imagen, %1</translation>
    </message>
    <message>
        <source>it asks for several answers, and the game takes one right answer</source>
        <translation>pide varias respuestas, y el juego toma una sola respuesta correcta</translation>
    </message>
    <message>
        <source>no choice is marked right</source>
        <translation>ninguna opción está marcada como correcta</translation>
    </message>
    <message>
        <source>its right answer is not taken: the document marks answers both %1 and %2</source>
        <translation>su respuesta correcta no se toma: el documento marca las respuestas a la vez %1 y %2</translation>
    </message>
    <message>
        <source>its answer line is empty: no answer is given</source>
        <translation>su línea de respuesta está vacía: no se da ninguna respuesta</translation>
    </message>
    <message>
        <source>its answer line &quot;%1&quot; names none of its choices</source>
        <translation>su línea de respuesta «%1» no nombra ninguna de sus opciones</translation>
    </message>
    <message>
        <source>no choice is marked right (%1, as in the rest of the document)</source>
        <translation>ninguna opción está marcada como correcta (%1, como en el resto del documento)</translation>
    </message>
    <message>
        <source>the choice marked %1 and the one marked %2 differ</source>
        <translation>la opción marcada %1 y la marcada %2 no coinciden</translation>
    </message>
    <message numerus="yes">
        <source>%n choices are marked %1, and the game takes one right answer</source>
        <translation>
            <numerusform>%n opción está marcada %1, y el juego toma una sola respuesta correcta</numerusform>
            <numerusform>%n opciones están marcadas %1, y el juego toma una sola respuesta correcta</numerusform>
        </translation>
    </message>
    <message>
        <source>right answers are marked both %1 and %2, as many questions each way, and the two name other choices in some questions: none is taken until you say which way you meant</source>
        <translation>las respuestas correctas están marcadas a la vez %1 y %2, en tantas preguntas una como otra, y ambas nombran otras opciones en algunas preguntas: no se toma ninguna hasta que diga qué forma quería</translation>
    </message>
    <message>
        <source>the pictures of %1 page(s) are left out: an image on them is larger than any picture needs to be</source>
        <translation>se omiten las imágenes de %1 página(s): una imagen en ellas es más grande de lo que ninguna imagen necesita ser</translation>
    </message>
    <message>
        <source>%1 page(s) hold more text than a test&apos;s page, or took too long to read: only their first part is read</source>
        <translation>%1 página(s) contienen más texto que la página de un examen, o tardaron demasiado: solo se lee su primera parte</translation>
    </message>
</context>
<context>
    <name>Editor</name>
    <message>
        <source>it is a link to a file that cannot be reached</source>
        <translation>es un enlace a un archivo que no se puede alcanzar</translation>
    </message>
    <message>
        <source>a save of this quiz file was interrupted and left %1 beside it; the quiz file is as it was last saved whole, and the next save removes what was left</source>
        <translation>un guardado de este archivo de cuestionario se interrumpió y dejó %1 al lado; el archivo de cuestionario está como se guardó entero la última vez, y el siguiente guardado quita lo que quedó</translation>
    </message>
    <message>
        <source>Nothing was saved: another program has changed %1 since it was opened</source>
        <translation>No se guardó nada: otro programa ha cambiado %1 desde que se abrió</translation>
    </message>
    <message>
        <source>Nothing was saved: %1</source>
        <translation>No se guardó nada: %1</translation>
    </message>
    <message>
        <source>Nothing was saved: the quiz is too large for the memory at hand</source>
        <translation>No se guardó nada: el cuestionario es demasiado grande para la memoria disponible</translation>
    </message>
    <message>
        <source>Nothing was saved: another program has changed this quiz on disk since it was opened (%1)</source>
        <translation>No se guardó nada: otro programa ha cambiado este cuestionario en el disco desde que se abrió (%1)</translation>
    </message>
    <message>
        <source>Nothing was saved, and the quiz is as it was: %1</source>
        <translation>No se guardó nada, y el cuestionario está como estaba: %1</translation>
    </message>
    <message>
        <source>Nothing was saved, and the quiz file is as it was: %1</source>
        <translation>No se guardó nada, y el archivo de cuestionario está como estaba: %1</translation>
    </message>
    <message>
        <source>Nothing was saved: %1 is not empty; choose a new folder for the copy</source>
        <translation>No se guardó nada: %1 no está vacía; elija una carpeta nueva para la copia</translation>
    </message>
    <message numerus="yes">
        <source>texts longer than the %2 characters the game shows in question(s) %1: the maker keeps what the game shows, and the whole file stays as data.txt.bak when you save</source>
        <translation>
            <numerusform>textos más largos que los %2 caracteres que muestra el juego en la pregunta %1: el editor conserva lo que muestra el juego, y el archivo entero se queda como data.txt.bak al guardar</numerusform>
            <numerusform>textos más largos que los %2 caracteres que muestra el juego en las preguntas %1: el editor conserva lo que muestra el juego, y el archivo entero se queda como data.txt.bak al guardar</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Saved %n question(s) in %1</source>
        <translation>
            <numerusform>%n pregunta guardada en %1</numerusform>
            <numerusform>%n preguntas guardadas en %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Saved a copy of %n question(s) in %1</source>
        <translation>
            <numerusform>copia de %n pregunta guardada en %1</numerusform>
            <numerusform>copia de %n preguntas guardada en %1</numerusform>
        </translation>
    </message>
    <message>
        <source>the file is too large for the memory at hand</source>
        <translation>el archivo es demasiado grande para la memoria disponible</translation>
    </message>
    <message>
        <source>it holds a quiz already</source>
        <translation>ya contiene un cuestionario</translation>
    </message>
    <message>
        <source>the quiz template cannot be read: %1</source>
        <translation>no se puede leer la plantilla de cuestionario: %1</translation>
    </message>
    <message>
        <source>the quiz template cannot be read</source>
        <translation>no se puede leer la plantilla de cuestionario</translation>
    </message>
    <message>
        <source>a save of this quiz file was interrupted and left %1 beside it, now cleared away; the quiz file is as it was last saved whole</source>
        <translation>un guardado de este archivo de cuestionario se interrumpió y dejó %1 a su lado, ya retirado; el archivo está como se guardó entero por última vez</translation>
    </message>
    <message>
        <source>question %1: its picture %2 has changed on disk since: the picture on disk now is shown</source>
        <translation>pregunta %1: su imagen %2 ha cambiado en el disco desde entonces: se muestra la que hay ahora</translation>
    </message>
    <message>
        <source>question %1: its picture %2 is no longer on disk, so it could not be recovered</source>
        <translation>pregunta %1: su imagen %2 ya no está en el disco, así que no se pudo recuperar</translation>
    </message>
</context>
<context>
    <name>Example</name>
    <message>
        <source>Apple</source>
        <translation>Manzana</translation>
    </message>
    <message>
        <source>What is 2 + 3?</source>
        <translation>¿Cuánto es 2 + 3?</translation>
    </message>
    <message>
        <source>Which of these is a fruit?</source>
        <translation>¿Cuál de estos es una fruta?</translation>
    </message>
    <message>
        <source>Carrot</source>
        <translation>Zanahoria</translation>
    </message>
    <message>
        <source>Potato</source>
        <translation>Patata</translation>
    </message>
    <message>
        <source>Onion</source>
        <translation>Cebolla</translation>
    </message>
</context>
<context>
    <name>FileKinds</name>
    <message>
        <source>a text file</source>
        <translation>un archivo de texto</translation>
    </message>
    <message>
        <source>a quiz file</source>
        <translation>un archivo de cuestionario</translation>
    </message>
    <message>
        <source>an Excel workbook (.xlsx)</source>
        <translation>un libro de Excel (.xlsx)</translation>
    </message>
    <message>
        <source>an OpenDocument spreadsheet (.ods)</source>
        <translation>una hoja de cálculo OpenDocument (.ods)</translation>
    </message>
    <message>
        <source>an Excel 97-2003 workbook (.xls)</source>
        <translation>un libro de Excel 97-2003 (.xls)</translation>
    </message>
    <message>
        <source>a Moodle XML quiz</source>
        <translation>un cuestionario Moodle XML</translation>
    </message>
    <message>
        <source>a Word document (.docx)</source>
        <translation>un documento de Word (.docx)</translation>
    </message>
    <message>
        <source>an OpenDocument text (.odt)</source>
        <translation>un texto OpenDocument (.odt)</translation>
    </message>
    <message>
        <source>a Word 97-2003 document (.doc)</source>
        <translation>un documento de Word 97-2003 (.doc)</translation>
    </message>
    <message>
        <source>a PowerPoint presentation (.pptx)</source>
        <translation>una presentación de PowerPoint (.pptx)</translation>
    </message>
    <message>
        <source>an OpenDocument presentation (.odp)</source>
        <translation>una presentación OpenDocument (.odp)</translation>
    </message>
    <message>
        <source>a PowerPoint 97-2003 presentation (.ppt)</source>
        <translation>una presentación de PowerPoint 97-2003 (.ppt)</translation>
    </message>
    <message>
        <source>a PDF document</source>
        <translation>un documento PDF</translation>
    </message>
    <message>
        <source>a rich text document (.rtf)</source>
        <translation>un documento RTF (.rtf)</translation>
    </message>
    <message>
        <source>a web page (HTML)</source>
        <translation>una página web (HTML)</translation>
    </message>
    <message>
        <source>an XML file of another kind (its root element is &lt;%1&gt;)</source>
        <translation>un archivo XML de otro tipo (su elemento raíz es &lt;%1&gt;)</translation>
    </message>
    <message>
        <source>an Office file protected with a password</source>
        <translation>un archivo de Office protegido con contraseña</translation>
    </message>
    <message>
        <source>a zip archive</source>
        <translation>un archivo zip</translation>
    </message>
    <message>
        <source>an Office file of another kind</source>
        <translation>un archivo de Office de otro tipo</translation>
    </message>
    <message>
        <source>a picture (%1)</source>
        <translation>una imagen (%1)</translation>
    </message>
    <message>
        <source>a compressed archive (%1)</source>
        <translation>un archivo comprimido (%1)</translation>
    </message>
    <message>
        <source>a file of another program, not text</source>
        <translation>un archivo de otro programa, no texto</translation>
    </message>
    <message>
        <source>it is %1, which the converter does not read: put the questions in a spreadsheet, one question a row (question, choices A to D, right answer), and convert that</source>
        <translation>es %1, que el convertidor no lee: ponga las preguntas en una hoja de cálculo, una pregunta por fila (pregunta, opciones A a D, respuesta correcta), y conviértala</translation>
    </message>
    <message>
        <source>it is %1, not a quiz: put the questions in a spreadsheet, one question a row, and convert that</source>
        <translation>es %1, no un cuestionario: ponga las preguntas en una hoja de cálculo, una pregunta por fila, y conviértala</translation>
    </message>
    <message>
        <source>it is %1: open it with its password in its program, save it without one, and convert that copy</source>
        <translation>es %1: ábralo con su contraseña en su programa, guárdelo sin contraseña y convierta esa copia</translation>
    </message>
    <message>
        <source>it is %1, not a Moodle XML quiz (whose root element is &lt;quiz&gt;): export the questions from Moodle as Moodle XML</source>
        <translation>es %1, no un cuestionario Moodle XML (cuyo elemento raíz es &lt;quiz&gt;): exporte las preguntas de Moodle como Moodle XML</translation>
    </message>
    <message>
        <source>it is %1, which the converter does not read: open it in the word processor, save it as a Word document (.docx) or an OpenDocument text (.odt), and convert that</source>
        <translation>es %1, que el convertidor no lee: ábralo en el procesador de textos, guárdelo como documento de Word (.docx) o texto OpenDocument (.odt), y convierta ese</translation>
    </message>
    <message>
        <source>it is %1, not a quiz: the converter reads spreadsheets (.xlsx, .ods, .xls, .csv), Moodle XML, GIFT and Aiken files, and written tests (.docx, .odt, .pdf, .txt, .md)</source>
        <translation>es %1, no un cuestionario: el convertidor lee hojas de cálculo (.xlsx, .ods, .xls, .csv), archivos Moodle XML, GIFT y Aiken, y exámenes escritos (.docx, .odt, .pdf, .txt, .md)</translation>
    </message>
    <message>
        <source>a Gnumeric workbook (.gnumeric)</source>
        <translation>un libro de Gnumeric (.gnumeric)</translation>
    </message>
    <message>
        <source>it is %1, which the converter does not read: open it in Gnumeric, save it as an Excel workbook (.xlsx) or an OpenDocument spreadsheet (.ods), and convert that</source>
        <translation>es %1, que el convertidor no lee: ábralo en Gnumeric, guárdelo como libro de Excel (.xlsx) u hoja de cálculo OpenDocument (.ods) y convierta ese</translation>
    </message>
</context>
<context>
    <name>FindingKinds</name>
    <message>
        <source>make the right answer match its choice exactly</source>
        <translation>hacer que la respuesta correcta coincida exactamente con su opción</translation>
    </message>
    <message>
        <source>delete the row that names the columns</source>
        <translation>borrar la fila que nombra las columnas</translation>
    </message>
    <message>
        <source>write the right answer as its choice&apos;s text</source>
        <translation>escribir la respuesta correcta como el texto de su opción</translation>
    </message>
    <message>
        <source>take off the typographic quotes around the texts</source>
        <translation>quitar las comillas tipográficas de alrededor de los textos</translation>
    </message>
    <message>
        <source>make the photo the question&apos;s GIF picture</source>
        <translation>convertir la foto en la imagen GIF de la pregunta</translation>
    </message>
</context>
<context>
    <name>Lists</name>
    <message>
        <source> and </source>
        <translation> y </translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message numerus="yes">
        <source> and %n more</source>
        <translation>
            <numerusform> y %n más</numerusform>
            <numerusform> y %n más</numerusform>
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
        <translation>Hoja de cálculo de LibreOffice</translation>
    </message>
    <message>
        <source>Excel workbook</source>
        <translation>Libro de Excel</translation>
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
        <translation>Aiken, GIFT o CSV como texto</translation>
    </message>
    <message>
        <source>Excel 97-2003 workbook</source>
        <translation>Libro de Excel 97-2003</translation>
    </message>
    <message>
        <source>Word document</source>
        <translation>Documento de Word</translation>
    </message>
    <message>
        <source>OpenDocument text</source>
        <translation>Texto OpenDocument</translation>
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
        <translation>Una respuesta incorrecta no cuesta nada: el cuestionario tiene demasiadas preguntas para que la puntuación las cuente.</translation>
    </message>
    <message>
        <source>A wrong answer costs 1 point of 100.</source>
        <translation>Una respuesta incorrecta cuesta 1 punto de 100.</translation>
    </message>
    <message>
        <source>A wrong answer costs %1 points of 100.</source>
        <translation>Una respuesta incorrecta cuesta %1 puntos de 100.</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>the question</source>
        <translation>la pregunta</translation>
    </message>
    <message>
        <source>choice A</source>
        <translation>la opción A</translation>
    </message>
    <message>
        <source>choice B</source>
        <translation>la opción B</translation>
    </message>
    <message>
        <source>choice C</source>
        <translation>la opción C</translation>
    </message>
    <message>
        <source>choice D</source>
        <translation>la opción D</translation>
    </message>
    <message>
        <source>the right answer</source>
        <translation>la respuesta correcta</translation>
    </message>
    <message>
        <source>a field</source>
        <translation>un campo</translation>
    </message>
</context>
<context>
    <name>Saving</name>
    <message>
        <source>a quiz holds at most %1 questions</source>
        <translation>un cuestionario tiene como máximo %1 preguntas</translation>
    </message>
    <message>
        <source>the folder cannot be listed: %1</source>
        <translation>no se puede leer el contenido de la carpeta: %1</translation>
    </message>
    <message>
        <source>the quiz folder holds more than %1 files of its own</source>
        <translation>la carpeta del cuestionario contiene más de %1 archivos propios</translation>
    </message>
    <message>
        <source>its folders lie more than %1 deep</source>
        <translation>sus carpetas están anidadas a más de %1 niveles</translation>
    </message>
    <message>
        <source>it is neither a file, a link nor a folder, and cannot be saved along</source>
        <translation>no es un archivo, ni un enlace, ni una carpeta, y no se puede guardar con el cuestionario</translation>
    </message>
    <message>
        <source>%1 (kept from an interrupted save)</source>
        <translation>%1 (conservado de un guardado interrumpido)</translation>
    </message>
    <message>
        <source>%1 (kept from an interrupted save %2)</source>
        <translation>%1 (conservado de un guardado interrumpido %2)</translation>
    </message>
    <message>
        <source>some files of this quiz&apos;s previous version could not be put back into it: they are in %1</source>
        <translation>algunos archivos de la versión anterior de este cuestionario no se pudieron devolver a él: están en %1</translation>
    </message>
    <message>
        <source>another program is saving this quiz right now: try again in a moment</source>
        <translation>otro programa está guardando este cuestionario ahora mismo: vuelva a intentarlo en un momento</translation>
    </message>
    <message>
        <source>the last save of this quiz was interrupted: the quiz is as it was before it</source>
        <translation>el último guardado de este cuestionario se interrumpió: el cuestionario está como estaba antes</translation>
    </message>
    <message>
        <source>the last save of this quiz was interrupted after the quiz was saved: what was left of its previous version has been cleared away</source>
        <translation>el último guardado de este cuestionario se interrumpió después de guardar el cuestionario: lo que quedaba de su versión anterior se ha quitado</translation>
    </message>
    <message>
        <source>the last save of this quiz was interrupted between its two steps (a drive of this kind takes two): it has now been finished</source>
        <translation>el último guardado de este cuestionario se interrumpió entre sus dos pasos (una unidad de este tipo necesita dos): ahora se ha terminado</translation>
    </message>
    <message>
        <source>the last save of this quiz was interrupted before the quiz was made</source>
        <translation>el último guardado de este cuestionario se interrumpió antes de crear el cuestionario</translation>
    </message>
    <message numerus="yes">
        <source>%n temporary file(s) of an interrupted save were removed from the quiz folder</source>
        <translation>
            <numerusform>se quitó de la carpeta del cuestionario %n archivo temporal de un guardado interrumpido</numerusform>
            <numerusform>se quitaron de la carpeta del cuestionario %n archivos temporales de un guardado interrumpido</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 no es una carpeta</translation>
    </message>
    <message>
        <source>%1 is the top of a drive: a quiz is saved by putting a new folder in the place of the old one, which cannot be done there. Save a copy of the quiz into a folder on the drive instead</source>
        <translation>%1 es la raíz de una unidad: un cuestionario se guarda poniendo una carpeta nueva en lugar de la antigua, y eso no se puede hacer ahí. Guarde en su lugar una copia del cuestionario en una carpeta de la unidad</translation>
    </message>
    <message>
        <source>the folder %1 cannot be written to (%2): a quiz is saved by putting a new folder beside the old one</source>
        <translation>no se puede escribir en la carpeta %1 (%2): un cuestionario se guarda poniendo una carpeta nueva junto a la antigua</translation>
    </message>
    <message>
        <source>the quiz was saved; what was left of its previous version is cleared away the next time it is saved or opened</source>
        <translation>el cuestionario se guardó; lo que queda de su versión anterior se quitará la próxima vez que se guarde o se abra</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Shows this help.</source>
        <translation>Muestra esta ayuda.</translation>
    </message>
    <message>
        <source>Shows the version.</source>
        <translation>Muestra la versión.</translation>
    </message>
    <message>
        <source>one folder at most; see --help</source>
        <translation>una carpeta como mucho; vea --help</translation>
    </message>
    <message>
        <source>too many arguments; see --help</source>
        <translation>demasiados argumentos; vea --help</translation>
    </message>
    <message>
        <source>%1; see --help</source>
        <translation>%1; vea --help</translation>
    </message>
    <message>
        <source>the folder you are in cannot be read (has it been deleted?)</source>
        <translation>la carpeta en la que está no se puede leer (¿se ha borrado?)</translation>
    </message>
    <message>
        <source>the folder %1 cannot be read (has it been deleted?)</source>
        <translation>la carpeta %1 no se puede leer (¿se ha borrado?)</translation>
    </message>
    <message>
        <source>no such folder or file: %1</source>
        <translation>no existe esa carpeta ni ese archivo: %1</translation>
    </message>
    <message>
        <source>no display to show the game on (DISPLAY is not set)</source>
        <translation>no hay pantalla donde mostrar el juego (DISPLAY no está definido)</translation>
    </message>
    <message>
        <source>no display to show the game on (nothing answers at DISPLAY=%1)</source>
        <translation>no hay pantalla donde mostrar el juego (nada responde en DISPLAY=%1)</translation>
    </message>
    <message>
        <source>%1. Without a desktop, run it on a virtual screen: xvfb-run -a %2</source>
        <translation>%1. Sin escritorio, ejecútelo en una pantalla virtual: xvfb-run -a %2</translation>
    </message>
    <message>
        <source>Usage: %1 [options] %2</source>
        <translation>Uso: %1 [opciones] %2</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opciones:</translation>
    </message>
    <message>
        <source>Arguments:</source>
        <translation>Argumentos:</translation>
    </message>
    <message>
        <source>%1 is neither a quiz folder nor a file</source>
        <translation>%1 no es ni una carpeta de cuestionario ni un archivo</translation>
    </message>
    <message>
        <source>QUIZ</source>
        <translation>CUESTIONARIO</translation>
    </message>
</context>
<context>
    <name>verakel</name>
    <message>
        <source>Play a quiz</source>
        <translation>Jugar un cuestionario</translation>
    </message>
    <message>
        <source>Quizzes: quiz files and quiz folders&apos; data.txt (*.verakel data.txt DATA.TXT)</source>
        <translation>Cuestionarios: archivos de cuestionario y el data.txt de las carpetas de cuestionario (*.verakel data.txt DATA.TXT)</translation>
    </message>
    <message>
        <source>Plays a multiple-choice quiz: its data.txt, pictures and sound cues.</source>
        <translation>Juega un cuestionario de opción múltiple: su data.txt, imágenes y sonidos.</translation>
    </message>
    <message>
        <source>The quiz: a quiz file (.verakel), a quiz folder, or its data.txt (default: the folder the game lies in).</source>
        <translation>El cuestionario: un archivo de cuestionario (.verakel), una carpeta de cuestionario o su data.txt (por defecto: la carpeta donde está el juego).</translation>
    </message>
    <message>
        <source>Asks for the quiz to play first (the desktop&apos;s &quot;Play a quiz&quot;).</source>
        <translation>Pregunta primero qué cuestionario jugar («Jugar un cuestionario» del escritorio).</translation>
    </message>
</context>
<context>
    <name>verakel-check</name>
    <message numerus="yes">
        <source>%n warning(s) (a text cut off or a picture cropped, say)</source>
        <translation>
            <numerusform>%n aviso (un texto cortado o una imagen recortada, por ejemplo)</numerusform>
            <numerusform>%n avisos (un texto cortado o una imagen recortada, por ejemplo)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The game cannot play this quiz through: %n error(s)</source>
        <translation>
            <numerusform>El juego no puede jugar este cuestionario hasta el final: %n error</numerusform>
            <numerusform>El juego no puede jugar este cuestionario hasta el final: %n errores</numerusform>
        </translation>
    </message>
    <message>
        <source>; besides, %1</source>
        <translation>; además, %1</translation>
    </message>
    <message>
        <source>%1; %2. The game plays the quiz to the end.</source>
        <translation>%1; %2. El juego juega el cuestionario hasta el final.</translation>
    </message>
    <message>
        <source>%1. The game plays the quiz to the end.</source>
        <translation>%1. El juego juega el cuestionario hasta el final.</translation>
    </message>
    <message>
        <source>No faults: the game plays this quiz as intended; %1.</source>
        <translation>Sin fallos: el juego juega este cuestionario como estaba previsto; %1.</translation>
    </message>
    <message>
        <source>No problems: the game plays this quiz as intended.</source>
        <translation>Sin problemas: el juego juega este cuestionario como estaba previsto.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n question(s), read as %2</source>
        <translation>
            <numerusform>%1: %n pregunta, leída como %2</numerusform>
            <numerusform>%1: %n preguntas, leídas como %2</numerusform>
        </translation>
    </message>
    <message>
        <source>line %1, question %2: </source>
        <translation>línea %1, pregunta %2: </translation>
    </message>
    <message>
        <source>line %1: </source>
        <translation>línea %1: </translation>
    </message>
    <message>
        <source>Checks a quiz for the Verakel game and lists every problem with its line.
Exit status: 0 the game plays the quiz as intended; 1 it plays to the end, but something shows or sounds wrong; 2 it cannot play the quiz through.</source>
        <translation>Revisa un cuestionario para el juego Verakel e indica cada problema con su línea.
Estado de salida: 0 el juego juega el cuestionario como estaba previsto; 1 lo juega hasta el final, pero algo se ve o suena mal; 2 no puede jugarlo hasta el final.</translation>
    </message>
    <message>
        <source>The quiz: a quiz file (.verakel), a quiz folder, or its data.txt (default: the current folder).</source>
        <translation>El cuestionario: un archivo de cuestionario (.verakel), una carpeta de cuestionario o su data.txt (por defecto: la carpeta actual).</translation>
    </message>
    <message>
        <source>Print the questions and findings as JSON.</source>
        <translation>Muestra las preguntas y los hallazgos en JSON.</translation>
    </message>
    <message>
        <source>%1%2: %3</source>
        <translation>%1%2: %3</translation>
    </message>
    <message>
        <source>verakel-check could not finish: %1</source>
        <translation>verakel-check no pudo terminar: %1</translation>
    </message>
    <message>
        <source>The game cannot open this quiz: %1</source>
        <translation>El juego no puede abrir este cuestionario: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n fault(s) in what pupils see or can answer</source>
        <translation>
            <numerusform>%n fallo en lo que los alumnos ven o pueden responder</numerusform>
            <numerusform>%n fallos en lo que los alumnos ven o pueden responder</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>verakel-convert</name>
    <message>
        <source>The file to convert, or a quiz to write out: a quiz folder (or its data.txt) or a quiz file.</source>
        <translation>El archivo que convertir, o un cuestionario que sacar: una carpeta de cuestionario (o su data.txt) o un archivo de cuestionario.</translation>
    </message>
    <message>
        <source>The new quiz folder, or the file to write (.verakel, .xml, .gift, .aiken, .txt, .csv, .tsv).</source>
        <translation>La nueva carpeta de cuestionario, o el archivo que escribir (.verakel, .xml, .gift, .aiken, .txt, .csv, .tsv).</translation>
    </message>
    <message>
        <source>Replace DEST when it exists: a quiz as a whole, once the new one is complete (its data.txt kept as data.txt.bak), or a file.</source>
        <translation>Sustituir DEST si existe: un cuestionario entero, en cuanto el nuevo esté completo (su data.txt se guarda como data.txt.bak), o un archivo.</translation>
    </message>
    <message>
        <source>The quiz a new one starts from (default: the installed template).</source>
        <translation>El cuestionario del que parte uno nuevo (por defecto: la plantilla instalada).</translation>
    </message>
    <message>
        <source>Read an .xlsx workbook&apos;s numbers, dates and truth values as a desktop in this language shows them, e.g. de_DE (default: this desktop&apos;s).</source>
        <translation>Leer los números, fechas y valores lógicos de un libro .xlsx como los muestra un escritorio en ese idioma, p. ej. es_ES (por defecto: como este escritorio).</translation>
    </message>
    <message>
        <source>give SOURCE and DEST; see --help</source>
        <translation>indique SOURCE y DEST; vea --help</translation>
    </message>
    <message>
        <source>the conversion could not finish: %1; %2 is as it was</source>
        <translation>la conversión no pudo terminar: %1; %2 está como estaba</translation>
    </message>
    <message>
        <source>Converts a quiz from a spreadsheet (CSV, TSV, .ods, .xlsx, .xls), Moodle XML, GIFT, Aiken, or a written test (a Word or OpenDocument text, a PDF, plain text or Markdown) into a new quiz folder or quiz file (.verakel) for the Verakel game, a quiz out to a spreadsheet, Moodle XML, GIFT or Aiken, and a quiz folder into a quiz file and back.
Exit status: 0 every question came over; 1 some did not (each is named); 2 none did.</source>
        <translation>Convierte un cuestionario de una hoja de cálculo (CSV, TSV, .ods, .xlsx, .xls), Moodle XML, GIFT, Aiken, o de un examen escrito (un texto de Word u OpenDocument, un PDF, texto plano o Markdown) en una nueva carpeta de cuestionario o archivo de cuestionario (.verakel) para el juego Verakel, un cuestionario a una hoja de cálculo, Moodle XML, GIFT o Aiken, y una carpeta de cuestionario en archivo de cuestionario y viceversa.
Estado de salida: 0 todas las preguntas pasaron; 1 algunas no (cada una se nombra); 2 ninguna.</translation>
    </message>
    <message>
        <source>How a written test marks its right answers, when the document leaves two ways open: bold, italic, underline, highlight, colour, sign (a star, tick or ticked box), line (an answer line under the choices), key (a key of answers), letter (a letter after the question). Default: the way most of its questions are marked.</source>
        <translation>Cómo marca un examen escrito sus respuestas correctas, cuando el documento deja dos formas posibles: bold (negrita), italic (cursiva), underline (subrayado), highlight (resaltado), colour (color), sign (asterisco, marca o casilla marcada), line (línea de respuesta bajo las opciones), key (clave de respuestas), letter (letra tras la pregunta). Por defecto: la forma con que están marcadas la mayoría de sus preguntas.</translation>
    </message>
    <message>
        <source>--marked-by takes bold, italic, underline, highlight, colour, sign, line, key or letter, not %1</source>
        <translation>--marked-by admite bold, italic, underline, highlight, colour, sign, line, key o letter, no %1</translation>
    </message>
    <message>
        <source>say how the right answers are marked: %1</source>
        <translation>indique cómo están marcadas las respuestas correctas: %1</translation>
    </message>
    <message>
        <source>The sheet of a workbook that holds the questions, by its name or number (default: the one that holds the most questions).</source>
        <translation>La hoja de un libro que contiene las preguntas, por su nombre o número (por defecto: la que contiene más preguntas).</translation>
    </message>
</context>
<context>
    <name>verakel-maker</name>
    <message>
        <source>Makes and mends quizzes for the Verakel game, and plays them.</source>
        <translation>Crea y corrige cuestionarios para el juego Verakel, y los juega.</translation>
    </message>
    <message>
        <source>The quiz to open: a quiz file (.verakel), a quiz folder, or its data.txt.</source>
        <translation>El cuestionario que abrir: un archivo de cuestionario (.verakel), una carpeta de cuestionario o su data.txt.</translation>
    </message>
</context>
<context>
    <name>verakel::DiskWatch</name>
    <message>
        <source>&amp;Take in the changes</source>
        <translation>&amp;Incorporar los cambios</translation>
    </message>
    <message>
        <source>Reads the quiz as it is on disk now and puts your edits on top of it</source>
        <translation>Lee el cuestionario tal como está ahora en el disco y aplica encima sus cambios</translation>
    </message>
    <message>
        <source>Save a &amp;copy…</source>
        <translation>Guardar una &amp;copia…</translation>
    </message>
    <message>
        <source>Saves your version of the quiz into another folder</source>
        <translation>Guarda su versión del cuestionario en otra carpeta</translation>
    </message>
    <message>
        <source>Another program has changed this quiz on disk (%1). Your edits here are kept; nothing is overwritten without asking.</source>
        <translation>Otro programa ha cambiado este cuestionario en el disco (%1). Sus cambios aquí se conservan; nada se sobrescribe sin preguntar.</translation>
    </message>
</context>
<context>
    <name>verakel::ImportReview</name>
    <message>
        <source>Import %1</source>
        <translation>Importar %1</translation>
    </message>
    <message numerus="yes">
        <source>%n question(s) found. The ticked ones join the quiz; the right choice is marked ✓.</source>
        <translation>
            <numerusform>%n pregunta encontrada. Las marcadas se añaden al cuestionario; la opción correcta lleva ✓.</numerusform>
            <numerusform>%n preguntas encontradas. Las marcadas se añaden al cuestionario; la opción correcta lleva ✓.</numerusform>
        </translation>
    </message>
    <message>
        <source>Questions found</source>
        <translation>Preguntas encontradas</translation>
    </message>
    <message>
        <source>right</source>
        <translation>correcta</translation>
    </message>
    <message>
        <source>What the import says</source>
        <translation>Lo que dice la importación</translation>
    </message>
    <message>
        <source>Take &amp;all</source>
        <translation>Tomar &amp;todas</translation>
    </message>
    <message>
        <source>Take the &amp;ticked</source>
        <translation>Tomar las &amp;marcadas</translation>
    </message>
    <message>
        <source>What the import says, what it left out, and the lines it did not read:</source>
        <translation>Lo que dice la importación, lo que dejó fuera y las líneas que no leyó:</translation>
    </message>
    <message>
        <source>Right answers are &amp;marked:</source>
        <translation>Las respuestas correctas están &amp;señaladas:</translation>
    </message>
    <message>
        <source>not decided: the document marks them in two ways</source>
        <translation>sin decidir: el documento las señala de dos formas</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n question(s))</source>
        <translation>
            <numerusform>%1 (%n pregunta)</numerusform>
            <numerusform>%1 (%n preguntas)</numerusform>
        </translation>
    </message>
    <message>
        <source>A&amp;dd them to the open quiz</source>
        <translation>&amp;Añadirlas al cuestionario abierto</translation>
    </message>
    <message>
        <source>&amp;Replace the open quiz&apos;s questions</source>
        <translation>&amp;Reemplazar las preguntas del cuestionario abierto</translation>
    </message>
    <message>
        <source>Make a &amp;new quiz of them</source>
        <translation>Hacer un cuestionario &amp;nuevo con ellas</translation>
    </message>
    <message>
        <source>The document marks its right answers in two ways. Choose below how you marked them, and it is read again.</source>
        <translation>El documento señala sus respuestas correctas de dos formas. Elija abajo cómo las señaló, y se vuelve a leer.</translation>
    </message>
</context>
<context>
    <name>verakel::MakerWindow</name>
    <message>
        <source>&amp;Quiz</source>
        <translation>&amp;Cuestionario</translation>
    </message>
    <message>
        <source>&amp;New quiz…</source>
        <translation>C&amp;uestionario nuevo…</translation>
    </message>
    <message>
        <source>Name the new quiz&apos;s folder</source>
        <translation>Nombrar la carpeta del cuestionario nuevo</translation>
    </message>
    <message>
        <source>&amp;Open a quiz…</source>
        <translation>&amp;Abrir un cuestionario…</translation>
    </message>
    <message>
        <source>Open a quiz file, or the data.txt of a quiz folder</source>
        <translation>Abrir un archivo de cuestionario, o el data.txt de una carpeta de cuestionario</translation>
    </message>
    <message>
        <source>Quizzes (*.verakel *.VERAKEL data.txt DATA.TXT Data.txt);;%1</source>
        <translation>Cuestionarios (*.verakel *.VERAKEL data.txt DATA.TXT Data.txt);;%1</translation>
    </message>
    <message>
        <source>Open &amp;recent</source>
        <translation>Abiertos &amp;recientemente</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Save a &amp;copy…</source>
        <translation>Guardar una &amp;copia…</translation>
    </message>
    <message>
        <source>S&amp;hare with pupils…</source>
        <translation>Compartir con los alu&amp;mnos…</translation>
    </message>
    <message>
        <source>Ctrl+Shift+E</source>
        <translation>Ctrl+Shift+E</translation>
    </message>
    <message>
        <source>C&amp;lose the quiz</source>
        <translation>C&amp;errar el cuestionario</translation>
    </message>
    <message>
        <source>Ctrl+I</source>
        <translation>Ctrl+I</translation>
    </message>
    <message>
        <source>&amp;Export to Moodle, GIFT, Aiken or CSV…</source>
        <translation>E&amp;xportar a Moodle, GIFT, Aiken o CSV…</translation>
    </message>
    <message>
        <source>Ctrl+E</source>
        <translation>Ctrl+E</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Jugar</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Undo: %1</source>
        <translation>&amp;Deshacer: %1</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>&amp;Redo: %1</source>
        <translation>&amp;Rehacer: %1</translation>
    </message>
    <message>
        <source>&amp;Add a question</source>
        <translation>&amp;Añadir una pregunta</translation>
    </message>
    <message>
        <source>&amp;Delete the question</source>
        <translation>&amp;Borrar la pregunta</translation>
    </message>
    <message>
        <source>Ctrl+Del</source>
        <translation>Ctrl+Del</translation>
    </message>
    <message numerus="yes">
        <source>%n question(s) deleted: Undo (%1) brings them back.</source>
        <translation>
            <numerusform>%n pregunta borrada: Deshacer (%1) la recupera.</numerusform>
            <numerusform>%n preguntas borradas: Deshacer (%1) las recupera.</numerusform>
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
        <translation>Ba&amp;jar</translation>
    </message>
    <message>
        <source>Alt+Down</source>
        <translation>Alt+Down</translation>
    </message>
    <message>
        <source>&amp;Copy the questions</source>
        <translation>&amp;Copiar las preguntas</translation>
    </message>
    <message>
        <source>&amp;Paste questions</source>
        <translation>&amp;Pegar preguntas</translation>
    </message>
    <message numerus="yes">
        <source>%n question(s) were not pasted: a quiz holds at most 500 questions.</source>
        <translation>
            <numerusform>%n pregunta no se pegó: un cuestionario tiene como mucho 500 preguntas.</numerusform>
            <numerusform>%n preguntas no se pegaron: un cuestionario tiene como mucho 500 preguntas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n question(s) pasted</source>
        <translation>
            <numerusform>%n pregunta pegada</numerusform>
            <numerusform>%n preguntas pegadas</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Pictures and sounds</source>
        <translation>&amp;Imágenes y sonidos</translation>
    </message>
    <message>
        <source>&amp;Choose the question&apos;s picture…</source>
        <translation>&amp;Elegir la imagen de la pregunta…</translation>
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
        <translation>Elegir una imagen</translation>
    </message>
    <message>
        <source>Choose a sound</source>
        <translation>Elegir un sonido</translation>
    </message>
    <message>
        <source>Sounds (*.wav *.WAV)</source>
        <translation>Sonidos (*.wav *.WAV)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>The &amp;preview and the findings</source>
        <translation>La &amp;vista previa y los hallazgos</translation>
    </message>
    <message>
        <source>&amp;Mend all that can be mended</source>
        <translation>Corregir &amp;todo lo que se pueda</translation>
    </message>
    <message>
        <source>Ctrl+M</source>
        <translation>Ctrl+M</translation>
    </message>
    <message>
        <source>Quiz</source>
        <translation>Cuestionario</translation>
    </message>
    <message>
        <source>The quiz cannot be opened: %1</source>
        <translation>El cuestionario no se puede abrir: %1</translation>
    </message>
    <message>
        <source>There is no quiz at %1.</source>
        <translation>No hay ningún cuestionario en %1.</translation>
    </message>
    <message>
        <source>The game cannot read this quiz: %1</source>
        <translation>El juego no puede leer este cuestionario: %1</translation>
    </message>
    <message>
        <source>Import reads it as a spreadsheet, GIFT or Aiken file would be read; saving then writes it as the game reads it, keeping the old file as data.txt.bak.</source>
        <translation>Importar lo lee como se leería una hoja de cálculo o un archivo GIFT o Aiken; al guardar se escribe como lo lee el juego, conservando el archivo antiguo como data.txt.bak.</translation>
    </message>
    <message>
        <source>Import it</source>
        <translation>Importarlo</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>It could not be imported either:
%1</source>
        <translation>Tampoco se pudo importar:
%1</translation>
    </message>
    <message>
        <source>The new quiz could not be made: %1</source>
        <translation>No se pudo crear el cuestionario nuevo: %1</translation>
    </message>
    <message>
        <source>This quiz cannot be saved where it is: its folder, or the folder above it, is read-only.</source>
        <translation>Este cuestionario no se puede guardar donde está: su carpeta, o la carpeta de encima, es de solo lectura.</translation>
    </message>
    <message>
        <source>Save a copy…</source>
        <translation>Guardar una copia…</translation>
    </message>
    <message>
        <source>Take the changes in (your edits go on top of them, and the step can be undone), or save your version as a copy in another folder?</source>
        <translation>¿Incorporar los cambios (los suyos se aplican encima, y el paso se puede deshacer), o guardar su versión como copia en otra carpeta?</translation>
    </message>
    <message>
        <source>Take in the changes</source>
        <translation>Incorporar los cambios</translation>
    </message>
    <message>
        <source>The quiz on disk cannot be read: %1</source>
        <translation>El cuestionario del disco no se puede leer: %1</translation>
    </message>
    <message>
        <source>take in the changes made on disk</source>
        <translation>incorporar los cambios hechos en el disco</translation>
    </message>
    <message>
        <source> (copy)</source>
        <translation> (copia)</translation>
    </message>
    <message>
        <source>Name the copy</source>
        <translation>Nombrar la copia</translation>
    </message>
    <message>
        <source>Name the folder for the copy</source>
        <translation>Nombrar la carpeta de la copia</translation>
    </message>
    <message>
        <source>… and more: the findings beside the grid list them all.</source>
        <translation>… y más: los hallazgos junto a la tabla los muestran todos.</translation>
    </message>
    <message>
        <source>Question %1: </source>
        <translation>Pregunta %1: </translation>
    </message>
    <message>
        <source>This quiz cannot be shared yet: the game could not play it through.</source>
        <translation>Este cuestionario aún no se puede compartir: el juego no podría jugarlo hasta el final.</translation>
    </message>
    <message numerus="yes">
        <source>Pupils would see something other than you meant in %n place(s):</source>
        <translation>
            <numerusform>Los alumnos verían algo distinto de lo que usted quería en %n sitio:</numerusform>
            <numerusform>Los alumnos verían algo distinto de lo que usted quería en %n sitios:</numerusform>
        </translation>
    </message>
    <message>
        <source>Share the quiz all the same?</source>
        <translation>¿Compartir el cuestionario de todos modos?</translation>
    </message>
    <message>
        <source>Share it all the same</source>
        <translation>Compartirlo de todos modos</translation>
    </message>
    <message>
        <source>Share with pupils</source>
        <translation>Compartir con los alumnos</translation>
    </message>
    <message>
        <source>The quiz file could not be written: %1</source>
        <translation>No se pudo escribir el archivo de cuestionario: %1</translation>
    </message>
    <message>
        <source>Shared as %1: pupils play it with a double-click.</source>
        <translation>Compartido como %1: los alumnos lo juegan con un doble clic.</translation>
    </message>
    <message>
        <source>Save the changes to this quiz first?</source>
        <translation>¿Guardar primero los cambios de este cuestionario?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Discard the changes</source>
        <translation>Descartar los cambios</translation>
    </message>
    <message>
        <source>The game could not be started: %1</source>
        <translation>No se pudo iniciar el juego: %1</translation>
    </message>
    <message>
        <source>Import a quiz</source>
        <translation>Importar un cuestionario</translation>
    </message>
    <message>
        <source>Quizzes (%1)</source>
        <translation>Cuestionarios (%1)</translation>
    </message>
    <message>
        <source>Export the quiz</source>
        <translation>Exportar el cuestionario</translation>
    </message>
    <message>
        <source>Questions</source>
        <translation>Preguntas</translation>
    </message>
    <message>
        <source>As a pupil sees it:</source>
        <translation>Así lo ve un alumno:</translation>
    </message>
    <message>
        <source>Preview of the question in the game&apos;s window</source>
        <translation>Vista previa de la pregunta en la ventana del juego</translation>
    </message>
    <message>
        <source>This quiz cannot be saved where it is: its folder, or the folder above it, is read-only. It can be looked at and played, and saved as a copy elsewhere (Save a copy…).</source>
        <translation>Este cuestionario no se puede guardar donde está: su carpeta, o la carpeta de encima, es de solo lectura. Se puede ver y jugar, y guardar como copia en otro sitio (Guardar una copia…).</translation>
    </message>
    <message>
        <source>Findings</source>
        <translation>Hallazgos</translation>
    </message>
    <message>
        <source>&amp;Mend</source>
        <translation>&amp;Corregir</translation>
    </message>
    <message>
        <source>Mends the finding chosen above, as one step you can undo</source>
        <translation>Corrige el hallazgo elegido arriba, en un paso que puede deshacer</translation>
    </message>
    <message>
        <source>Mend &amp;all</source>
        <translation>Corregir &amp;todo</translation>
    </message>
    <message>
        <source>Mends every finding that can be mended, as one step you can undo</source>
        <translation>Corrige cada hallazgo que se pueda corregir, en un paso que puede deshacer</translation>
    </message>
    <message>
        <source> [can be mended]</source>
        <translation> [se puede corregir]</translation>
    </message>
    <message>
        <source>Mended (save to keep it): </source>
        <translation>Corregido (guarde para conservarlo): </translation>
    </message>
    <message>
        <source>Nothing here can be mended: the findings left need you.</source>
        <translation>Aquí no se puede corregir nada: los hallazgos que quedan le necesitan a usted.</translation>
    </message>
    <message>
        <source>mend all that can be mended</source>
        <translation>corregir todo lo que se pueda</translation>
    </message>
    <message numerus="yes">
        <source>%n time(s): %1</source>
        <translation>
            <numerusform>%n vez: %1</numerusform>
            <numerusform>%n veces: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Mended, as one step that Undo takes back:</source>
        <translation>Corregido, en un paso que Deshacer revierte:</translation>
    </message>
    <message>
        <source>%1 cannot be used: %2</source>
        <translation>%1 no se puede usar: %2</translation>
    </message>
    <message>
        <source>%1 is in the quiz folder but cannot be opened: it is kept as it is. Make it readable, or remove it, to replace it.</source>
        <translation>%1 está en la carpeta del cuestionario pero no se puede abrir: se conserva tal cual. Hágalo legible, o quítelo, para sustituirlo.</translation>
    </message>
    <message>
        <source>replace %1</source>
        <translation>sustituir %1</translation>
    </message>
    <message>
        <source>Verakel Quiz Maker</source>
        <translation>Editor de cuestionarios Verakel</translation>
    </message>
    <message>
        <source>This could not be done: %1. The quiz in the maker is as it was before.</source>
        <translation>Esto no se pudo hacer: %1. El cuestionario del editor está como estaba.</translation>
    </message>
    <message>
        <source>A quiz holds at most 500 questions.</source>
        <translation>Un cuestionario tiene como mucho 500 preguntas.</translation>
    </message>
    <message>
        <source>The quiz holds 500 questions, as many as a quiz can.</source>
        <translation>El cuestionario tiene 500 preguntas, tantas como puede tener.</translation>
    </message>
    <message>
        <source>My quiz</source>
        <translation>Mi cuestionario</translation>
    </message>
    <message>
        <source>%1 cannot be opened (%2): it is kept as it is</source>
        <translation>no se puede abrir %1 (%2): se conserva tal como está</translation>
    </message>
    <message>
        <source>%1 cannot be converted: %2</source>
        <translation>no se puede convertir %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n question(s) have no right answer yet, so pupils cannot answer them right: %1. Play the quiz all the same?</source>
        <translation>
            <numerusform>%n pregunta aún no tiene respuesta correcta, así que los alumnos no pueden acertarla: %1. ¿Jugar el cuestionario de todos modos?</numerusform>
            <numerusform>%n preguntas aún no tienen respuesta correcta, así que los alumnos no pueden acertarlas: %1. ¿Jugar el cuestionario de todos modos?</numerusform>
        </translation>
    </message>
    <message>
        <source>Play it all the same</source>
        <translation>Jugar de todos modos</translation>
    </message>
    <message numerus="yes">
        <source>Both here and on disk, question(s) %1 were changed: your version is kept.</source>
        <translation>
            <numerusform>La pregunta %1 se cambió aquí y en el disco: se mantiene su versión.</numerusform>
            <numerusform>Las preguntas %1 se cambiaron aquí y en el disco: se mantiene su versión.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Question(s) %1, which you changed, were deleted on disk: your version is kept.</source>
        <translation>
            <numerusform>La pregunta %1, que usted cambió, se borró en el disco: se mantiene su versión.</numerusform>
            <numerusform>Las preguntas %1, que usted cambió, se borraron en el disco: se mantiene su versión.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Question(s) %1, which you deleted, were changed on disk: they are back, as changed there.</source>
        <translation>
            <numerusform>La pregunta %1, que usted borró, se cambió en el disco: vuelve, tal como se cambió allí.</numerusform>
            <numerusform>Las preguntas %1, que usted borró, se cambiaron en el disco: vuelven, tal como se cambiaron allí.</numerusform>
        </translation>
    </message>
    <message>
        <source>The changes on disk are taken in.</source>
        <translation>Los cambios del disco se han incorporado.</translation>
    </message>
    <message>
        <source>Undo takes the changes out again.</source>
        <translation>Deshacer vuelve a quitar los cambios.</translation>
    </message>
    <message>
        <source>The end of %1 is missing (cut short in a copy?): only its top part would show, the rest grey.</source>
        <translation>Falta el final de %1 (¿cortado al copiarlo?): solo se vería su parte de arriba, el resto en gris.</translation>
    </message>
    <message>
        <source>%1 is only %2 x %3 pixels: pupils would see a dot.</source>
        <translation>%1 mide solo %2 x %3 píxeles: los alumnos verían un punto.</translation>
    </message>
    <message>
        <source>Use it all the same?</source>
        <translation>¿Usarla de todos modos?</translation>
    </message>
    <message>
        <source>Use it all the same</source>
        <translation>Usarla de todos modos</translation>
    </message>
    <message>
        <source>Your unsaved edits could not be kept aside against a crash: %1</source>
        <translation>Sus cambios sin guardar no se pudieron apartar por si el programa falla: %1</translation>
    </message>
    <message>
        <source>This quiz has edits that were never saved: the maker ended without saving them on %1. Recover them, or discard them?</source>
        <translation>Este cuestionario tiene cambios que nunca se guardaron: el editor se cerró sin guardarlos el %1. ¿Recuperarlos o descartarlos?</translation>
    </message>
    <message>
        <source>Recover the edits</source>
        <translation>Recuperar los cambios</translation>
    </message>
    <message>
        <source>Discard them</source>
        <translation>Descartarlos</translation>
    </message>
    <message>
        <source>Show what differs</source>
        <translation>Mostrar las diferencias</translation>
    </message>
    <message numerus="yes">
        <source>%n question(s) of the quiz as saved were deleted.</source>
        <translation>
            <numerusform>Se borró %n pregunta del cuestionario guardado.</numerusform>
            <numerusform>Se borraron %n preguntas del cuestionario guardado.</numerusform>
        </translation>
    </message>
    <message>
        <source>Recover the edits, or discard them?</source>
        <translation>¿Recuperar los cambios o descartarlos?</translation>
    </message>
    <message>
        <source>recover the unsaved edits</source>
        <translation>recuperar los cambios sin guardar</translation>
    </message>
    <message>
        <source>Dup&amp;licate the question</source>
        <translation>Dup&amp;licar la pregunta</translation>
    </message>
    <message>
        <source>Mo&amp;ve up</source>
        <translation>S&amp;ubir</translation>
    </message>
    <message>
        <source>Re&amp;move the question&apos;s picture</source>
        <translation>&amp;Quitar la imagen de la pregunta</translation>
    </message>
    <message>
        <source>Replace the &amp;welcome picture…</source>
        <translation>Sustituir la imagen de &amp;bienvenida…</translation>
    </message>
    <message>
        <source>Replace the &amp;fallback picture…</source>
        <translation>Sustituir la imagen de re&amp;serva…</translation>
    </message>
    <message>
        <source>Replace the c&amp;losing picture…</source>
        <translation>Sustituir la imagen de &amp;cierre…</translation>
    </message>
    <message>
        <source>Replace the sound of &amp;NEXT…</source>
        <translation>Sustituir el sonido de &amp;NEXT…</translation>
    </message>
    <message>
        <source>Replace the sound of R&amp;ESTART…</source>
        <translation>Sustituir el sonido de &amp;RESTART…</translation>
    </message>
    <message>
        <source>Replace the sound of &amp;a right answer…</source>
        <translation>Sustituir el sonido de una respuesta correc&amp;ta…</translation>
    </message>
    <message>
        <source>Replace the sound of a wron&amp;g answer…</source>
        <translation>Sustituir el sonido de una respuesta &amp;incorrecta…</translation>
    </message>
    <message numerus="yes">
        <source>%n new finding(s).</source>
        <translation>
            <numerusform>%n hallazgo nuevo.</numerusform>
            <numerusform>%n hallazgos nuevos.</numerusform>
        </translation>
    </message>
    <message>
        <source>import from %1</source>
        <translation>importación de %1</translation>
    </message>
    <message numerus="yes">
        <source>%n question(s) had no room: a quiz holds 500.</source>
        <translation>
            <numerusform>%n pregunta no cabía: un cuestionario admite 500.</numerusform>
            <numerusform>%n preguntas no cabían: un cuestionario admite 500.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>… and %n more like these.</source>
        <translation>
            <numerusform>… y %n más como estos.</numerusform>
            <numerusform>… y %n más como estos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Question(s) %1 differ from the quiz as saved.</source>
        <translation>
            <numerusform>La pregunta %1 difiere del cuestionario guardado.</numerusform>
            <numerusform>Las preguntas %1 difieren del cuestionario guardado.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Question(s) %1 are new.</source>
        <translation>
            <numerusform>La pregunta %1 es nueva.</numerusform>
            <numerusform>Las preguntas %1 son nuevas.</numerusform>
        </translation>
    </message>
    <message>
        <source>The order of the questions, or the quiz&apos;s own pictures and sounds, differ.</source>
        <translation>Difieren el orden de las preguntas o las imágenes y sonidos propios del cuestionario.</translation>
    </message>
    <message>
        <source>&amp;Import a test, spreadsheet or Moodle quiz…</source>
        <translation>&amp;Importar un examen, una hoja de cálculo o un cuestionario de Moodle…</translation>
    </message>
    <message>
        <source>fit the texts to data.txt</source>
        <translation>ajustar los textos a data.txt</translation>
    </message>
    <message numerus="yes">
        <source>. %n text(s) were mended to fit data.txt: straight double quotes became typographic ones, line breaks blanks.</source>
        <translation>
            <numerusform>. Se ajustó %n texto a data.txt: las comillas dobles rectas pasaron a ser tipográficas y los saltos de línea, espacios.</numerusform>
            <numerusform>. Se ajustaron %n textos a data.txt: las comillas dobles rectas pasaron a ser tipográficas y los saltos de línea, espacios.</numerusform>
        </translation>
    </message>
    <message>
        <source>What the checker &amp;finds:</source>
        <translation>Lo que el revisor &amp;encuentra:</translation>
    </message>
    <message>
        <source>Pictures (*.jpg *.jpeg *.png *.bmp *.webp *.gif *.JPG *.JPEG *.PNG *.BMP *.WEBP *.GIF)</source>
        <translation>Imágenes (*.jpg *.jpeg *.png *.bmp *.webp *.gif *.JPG *.JPEG *.PNG *.BMP *.WEBP *.GIF)</translation>
    </message>
    <message>
        <source>Quiz files (*.verakel *.VERAKEL)</source>
        <translation>Archivos de cuestionario (*.verakel *.VERAKEL)</translation>
    </message>
</context>
<context>
    <name>verakel::QuestionModel</name>
    <message>
        <source>none: &quot;%1&quot;</source>
        <translation>ninguna: «%1»</translation>
    </message>
    <message>
        <source>What the checker finds in the question, as you type</source>
        <translation>Lo que el revisor encuentra en la pregunta, mientras escribe</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>N.º</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pregunta</translation>
    </message>
    <message>
        <source>Choice A</source>
        <translation>Opción A</translation>
    </message>
    <message>
        <source>Choice B</source>
        <translation>Opción B</translation>
    </message>
    <message>
        <source>Choice C</source>
        <translation>Opción C</translation>
    </message>
    <message>
        <source>Choice D</source>
        <translation>Opción D</translation>
    </message>
    <message>
        <source>Right answer</source>
        <translation>Respuesta correcta</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Revisión</translation>
    </message>
    <message>
        <source>edit question %1</source>
        <translation>editar la pregunta %1</translation>
    </message>
    <message>
        <source>add a question</source>
        <translation>añadir una pregunta</translation>
    </message>
    <message>
        <source>delete a question</source>
        <translation>borrar una pregunta</translation>
    </message>
    <message>
        <source>delete questions</source>
        <translation>borrar preguntas</translation>
    </message>
    <message>
        <source>duplicate a question</source>
        <translation>duplicar una pregunta</translation>
    </message>
    <message>
        <source>move a question</source>
        <translation>mover una pregunta</translation>
    </message>
    <message>
        <source>change a picture</source>
        <translation>cambiar una imagen</translation>
    </message>
    <message>
        <source>paste questions</source>
        <translation>pegar preguntas</translation>
    </message>
    <message>
        <source>No picture</source>
        <translation>Sin imagen</translation>
    </message>
    <message>
        <source>Picture %1, which the game cannot show</source>
        <translation>Imagen %1, que el juego no puede mostrar</translation>
    </message>
    <message>
        <source>Picture %1</source>
        <translation>Imagen %1</translation>
    </message>
</context>
<context>
    <name>verakel::StartPage</name>
    <message>
        <source>not there any more</source>
        <translation>ya no existe</translation>
    </message>
    <message numerus="yes">
        <source>%n question(s)</source>
        <translation>
            <numerusform>%n pregunta</numerusform>
            <numerusform>%n preguntas</numerusform>
        </translation>
    </message>
    <message>
        <source>the game cannot read its data.txt</source>
        <translation>el juego no puede leer su data.txt</translation>
    </message>
    <message>
        <source>Verakel Quiz Maker</source>
        <translation>Editor de cuestionarios Verakel</translation>
    </message>
    <message>
        <source>Quizzes for the Verakel game: questions with four choices, a picture each, and sounds. Choose how to begin.</source>
        <translation>Cuestionarios para el juego Verakel: preguntas con cuatro opciones, una imagen cada una y sonidos. Elija cómo empezar.</translation>
    </message>
    <message>
        <source>&amp;New quiz…</source>
        <translation>C&amp;uestionario nuevo…</translation>
    </message>
    <message>
        <source>A new quiz folder with two example questions to change, the welcome and closing pictures and the sounds.</source>
        <translation>Una carpeta de cuestionario nueva con dos preguntas de ejemplo para cambiar, las imágenes de bienvenida y de cierre y los sonidos.</translation>
    </message>
    <message>
        <source>&amp;Open a quiz…</source>
        <translation>&amp;Abrir un cuestionario…</translation>
    </message>
    <message>
        <source>Made in another program: %1.</source>
        <translation>Hecho en otro programa: %1.</translation>
    </message>
    <message>
        <source>&amp;Recent quizzes:</source>
        <translation>Cuestionarios &amp;recientes:</translation>
    </message>
    <message>
        <source>Recent quizzes</source>
        <translation>Cuestionarios recientes</translation>
    </message>
    <message>
        <source>None yet: the quizzes you open show here.</source>
        <translation>Ninguno aún: los cuestionarios que abra aparecerán aquí.</translation>
    </message>
    <message>
        <source>New quizzes are kept in %1, each in a folder of its own. To give a quiz to pupils, choose Quiz → Share with pupils: it becomes one file that plays with a double-click.</source>
        <translation>Los cuestionarios nuevos se guardan en %1, cada uno en su propia carpeta. Para dar un cuestionario a los alumnos, elija Cuestionario → Compartir con los alumnos: se convierte en un solo archivo que se juega con un doble clic.</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>A quiz file (.verakel), a quiz folder, or its data.txt.</source>
        <translation>Un archivo de cuestionario (.verakel), una carpeta de cuestionario o su data.txt.</translation>
    </message>
    <message>
        <source> — with edits never saved, to recover</source>
        <translation> — con cambios nunca guardados, para recuperar</translation>
    </message>
    <message>
        <source>&amp;Import a test, spreadsheet or Moodle file…</source>
        <translation>&amp;Importar un examen, una hoja de cálculo o un archivo de Moodle…</translation>
    </message>
</context>
</TS>
