<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Checker</name>
    <message>
        <source>the file is UTF-16 (%1) text without the byte-order mark that says so, and the game reads it as something else: save it again as UTF-8, or as &quot;Unicode&quot; in Notepad, which writes the mark</source>
        <translation>le fichier est du texte UTF-16 (%1) sans la marque d&apos;ordre des octets qui l&apos;indique, et le jeu le lit comme autre chose : enregistrez-le de nouveau en UTF-8, ou en « Unicode » dans le Bloc-notes, qui écrit la marque</translation>
    </message>
    <message>
        <source>this line is not UTF-8 like the rest of the file (pasted from another document?): because of it the whole file is read as Windows-1252, and every accented letter elsewhere shows wrongly. Type its accented letters again, or save the file as UTF-8</source>
        <translation>cette ligne n&apos;est pas en UTF-8 comme le reste du fichier (collée depuis un autre document ?) : à cause d&apos;elle, tout le fichier est lu en Windows-1252, et chaque lettre accentuée ailleurs s&apos;affiche mal. Retapez ses lettres accentuées, ou enregistrez le fichier en UTF-8</translation>
    </message>
    <message numerus="yes">
        <source>the texts on this line and on %n more line(s) are wrapped in typographic quotes (“ ”), as a word processor writes them: the game takes them as part of the text, and a comma inside a text splits it. Replace them with straight quotes (&quot;) around each text, for example with your editor&apos;s Replace</source>
        <translation>
            <numerusform>les textes de cette ligne et de %n autre ligne sont entre guillemets typographiques (“ ”), comme les écrit un traitement de texte : le jeu les prend pour une partie du texte, et une virgule dans un texte le coupe en deux. Remplacez-les par des guillemets droits (&quot;) autour de chaque texte, par exemple avec la fonction Remplacer de votre éditeur</numerusform>
            <numerusform>les textes de cette ligne et de %n autres lignes sont entre guillemets typographiques (“ ”), comme les écrit un traitement de texte : le jeu les prend pour une partie du texte, et une virgule dans un texte le coupe en deux. Remplacez-les par des guillemets droits (&quot;) autour de chaque texte, par exemple avec la fonction Remplacer de votre éditeur</numerusform>
        </translation>
    </message>
    <message>
        <source>the texts on this line are wrapped in typographic quotes (“ ”), as a word processor writes them: the game takes them as part of the text, and a comma inside a text splits it. Replace them with straight quotes (&quot;) around each text, for example with your editor&apos;s Replace</source>
        <translation>les textes de cette ligne sont entre guillemets typographiques (“ ”), comme les écrit un traitement de texte : le jeu les prend pour une partie du texte, et une virgule dans un texte le coupe en deux. Remplacez-les par des guillemets droits (&quot;) autour de chaque texte, par exemple avec la fonction Remplacer de votre éditeur</translation>
    </message>
    <message>
        <source>the fields are separated by semicolons, but the game needs commas: export the spreadsheet as &quot;CSV (comma delimited)&quot;, or replace the semicolons between fields by commas</source>
        <translation>les champs sont séparés par des points-virgules, mais le jeu a besoin de virgules : exportez le tableau en « CSV (séparateur : virgule) », ou remplacez les points-virgules entre les champs par des virgules</translation>
    </message>
    <message>
        <source>the fields are separated by tabs, but the game needs commas: export the spreadsheet as &quot;CSV (comma delimited)&quot;, or replace the tabs between fields by commas</source>
        <translation>les champs sont séparés par des tabulations, mais le jeu a besoin de virgules : exportez le tableau en « CSV (séparateur : virgule) », ou remplacez les tabulations entre les champs par des virgules</translation>
    </message>
    <message numerus="yes">
        <source>this line has %n field(s) where the other lines have 6, so every later question is shifted: a comma outside quotes is a field separator (put texts with commas in double quotes)</source>
        <translation>
            <numerusform>cette ligne a %n champ là où les autres lignes en ont 6, donc chaque question suivante est décalée : une virgule hors des guillemets sépare les champs (mettez les textes qui contiennent des virgules entre guillemets doubles)</numerusform>
            <numerusform>cette ligne a %n champs là où les autres lignes en ont 6, donc chaque question suivante est décalée : une virgule hors des guillemets sépare les champs (mettez les textes qui contiennent des virgules entre guillemets doubles)</numerusform>
        </translation>
    </message>
    <message>
        <source>the game shows %1 as %2 and leaves out what follows its closing quote: %3</source>
        <translation>le jeu affiche %1 comme %2 et laisse de côté ce qui suit son guillemet fermant : %3</translation>
    </message>
    <message>
        <source>. A spreadsheet writes a quote inside a text as two quotes, which the game cannot read: use typographic quotes (“ ”) inside texts</source>
        <translation>. Un tableur écrit un guillemet dans un texte sous forme de deux guillemets, ce que le jeu ne sait pas lire : utilisez des guillemets typographiques (“ ”) dans les textes</translation>
    </message>
    <message>
        <source>. A straight quote inside a text ends the text: write the quotes inside it as typographic quotes (“ ”) or single quotes (&apos; &apos;)</source>
        <translation>. Un guillemet droit dans un texte termine le texte : écrivez les guillemets qu&apos;il contient en guillemets typographiques (“ ”) ou en apostrophes (&apos; &apos;)</translation>
    </message>
    <message>
        <source>. Put the whole text inside the quotes</source>
        <translation>. Mettez tout le texte entre les guillemets</translation>
    </message>
    <message>
        <source>note</source>
        <translation>remarque</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>avertissement</translation>
    </message>
    <message>
        <source>fault</source>
        <translation>défaut</translation>
    </message>
    <message>
        <source>error</source>
        <translation>erreur</translation>
    </message>
    <message>
        <source>data.txt holds no questions: the game shows its welcome picture and &quot;Question 0 / 0&quot;, and NEXT does nothing</source>
        <translation>data.txt ne contient aucune question : le jeu affiche son image d&apos;accueil et « Question 0 / 0 », et NEXT ne fait rien</translation>
    </message>
    <message>
        <source>with %1 questions a wrong answer costs nothing (%2 / %1 rounds to 0), so the score stays at %3: split it into quizzes of fewer than %4 questions</source>
        <translation>avec %1 questions, une mauvaise réponse ne coûte rien (%2 / %1 s&apos;arrondit à 0), donc le score reste à %3 : divisez-le en quiz de moins de %4 questions</translation>
    </message>
    <message>
        <source>there is no data.txt in the quiz folder</source>
        <translation>il n&apos;y a pas de data.txt dans le dossier du quiz</translation>
    </message>
    <message>
        <source>data.txt cannot be read</source>
        <translation>data.txt ne peut pas être lu</translation>
    </message>
    <message>
        <source>data.txt cannot be read (%1)</source>
        <translation>data.txt ne peut pas être lu (%1)</translation>
    </message>
    <message>
        <source>the game cannot start: %1 (error %2)</source>
        <translation>le jeu ne peut pas démarrer : %1 (erreur %2)</translation>
    </message>
    <message>
        <source>there is no data.txt, but there is %1: convert it into a quiz with verakel-convert (verakel-convert %2 NEW-FOLDER), then check that folder (error %3)</source>
        <translation>il n&apos;y a pas de data.txt, mais il y a %1 : convertissez-le en quiz avec verakel-convert (verakel-convert %2 NOUVEAU-DOSSIER), puis vérifiez ce dossier (erreur %3)</translation>
    </message>
    <message>
        <source>this line names the columns (%1, %2 ...), and the game asks it as question 1: delete the line</source>
        <translation>cette ligne nomme les colonnes (%1, %2 ...), et le jeu la pose comme question 1 : supprimez la ligne</translation>
    </message>
    <message>
        <source>the right answer is written as the letter %1</source>
        <translation>la bonne réponse est écrite sous forme de lettre (%1)</translation>
    </message>
    <message>
        <source>the right answer is written as the number %1</source>
        <translation>la bonne réponse est écrite sous forme du nombre %1</translation>
    </message>
    <message>
        <source>%1, as the other answers of this quiz are, but the game takes it as the text of another choice, so the wrong choice counts as right: write the text of the choice it means instead, %2</source>
        <translation>%1, comme les autres réponses de ce quiz, mais le jeu la prend pour le texte d&apos;un autre choix, si bien que le mauvais choix compte comme juste : écrivez plutôt le texte du choix voulu, %2</translation>
    </message>
    <message>
        <source>%1, as the other answers of this quiz are: the game compares it with the choices&apos; texts, so no choice is right and pupils see &quot;Wrong! The answer is %2.&quot;: write the text of the choice it means instead, %3</source>
        <translation>%1, comme les autres réponses de ce quiz : le jeu la compare aux textes des choix, donc aucun n&apos;est juste et les élèves voient « Wrong! The answer is %2. » : écrivez plutôt le texte du choix voulu, %3</translation>
    </message>
    <message>
        <source>the question is empty</source>
        <translation>la question est vide</translation>
    </message>
    <message>
        <source>choice %1 is empty</source>
        <translation>le choix %1 est vide</translation>
    </message>
    <message>
        <source>choices %1 and %2 are the same, %3</source>
        <translation>les choix %1 et %2 sont identiques, %3</translation>
    </message>
    <message>
        <source>the right answer matches choices %1: each of them counts as right</source>
        <translation>la bonne réponse correspond aux choix %1 : chacun d&apos;eux compte comme juste</translation>
    </message>
    <message>
        <source>the right answer %1 differs from choice %2 %3 only in letter case, blanks or how an accent is written, so as it stands no answer is right: the answer must match its choice exactly</source>
        <translation>la bonne réponse %1 ne diffère du choix %2 %3 que par les majuscules, les espaces ou la manière d&apos;écrire un accent, donc en l&apos;état aucune réponse n&apos;est juste : la réponse doit correspondre exactement à son choix</translation>
    </message>
    <message>
        <source>the right answer %1 matches no choice: this question can never be answered right</source>
        <translation>la bonne réponse %1 ne correspond à aucun choix : on ne peut jamais bien répondre à cette question</translation>
    </message>
    <message>
        <source>%1 is %2 x %3 pixels: only its top-left %4 x %5 shows in the picture panel; make it %6 x %7 pixels or smaller</source>
        <translation>%1 mesure %2 x %3 pixels : seul son coin supérieur gauche de %4 x %5 s&apos;affiche dans le cadre de l&apos;image ; réduisez-la à %6 x %7 pixels ou moins</translation>
    </message>
    <message>
        <source>%1 is %2 x %3 pixels: pupils will see a dot</source>
        <translation>%1 mesure %2 x %3 pixels : les élèves verront un point</translation>
    </message>
    <message>
        <source>%1 ends before its picture does (a copy cut short?): part of it may be missing or garbled</source>
        <translation>%1 s&apos;arrête avant la fin de son image (une copie interrompue ?) : une partie peut manquer ou être abîmée</translation>
    </message>
    <message>
        <source>%1 is not a picture the game can read: the picture shown before it stays on screen</source>
        <translation>%1 n&apos;est pas une image que le jeu sait lire : l&apos;image affichée avant reste à l&apos;écran</translation>
    </message>
    <message>
        <source>question %1 has no picture %2 and %3 is missing: the game stops there (error %4)</source>
        <translation>la question %1 n&apos;a pas d&apos;image %2 et %3 manque : le jeu s&apos;arrête là (erreur %4)</translation>
    </message>
    <message>
        <source>question %1 has no picture %2 and %3 is not a picture the game can read: the game stops there (error %4)</source>
        <translation>la question %1 n&apos;a pas d&apos;image %2 et %3 n&apos;est pas une image que le jeu sait lire : le jeu s&apos;arrête là (erreur %4)</translation>
    </message>
    <message>
        <source>%1 is missing: the game stops at start (error %2)</source>
        <translation>%1 manque : le jeu s&apos;arrête au démarrage (erreur %2)</translation>
    </message>
    <message>
        <source>%1 is missing: the game stops after the last answer (error %2)</source>
        <translation>%1 manque : le jeu s&apos;arrête après la dernière réponse (erreur %2)</translation>
    </message>
    <message>
        <source>%1 is not a picture the game can read: the game stops at start (error %2)</source>
        <translation>%1 n&apos;est pas une image que le jeu sait lire : le jeu s&apos;arrête au démarrage (erreur %2)</translation>
    </message>
    <message>
        <source>%1 is not a picture the game can read: the game stops after the last answer (error %2)</source>
        <translation>%1 n&apos;est pas une image que le jeu sait lire : le jeu s&apos;arrête après la dernière réponse (erreur %2)</translation>
    </message>
    <message>
        <source>%1 is not shown: the game shows pictures as GIF only, so the fallback picture shows instead: save it as %2, at most %3 x %4 pixels</source>
        <translation>%1 ne s&apos;affiche pas : le jeu n&apos;affiche que des images GIF, donc l&apos;image de remplacement s&apos;affiche à sa place : enregistrez-la sous %2, au plus %3 x %4 pixels</translation>
    </message>
    <message>
        <source>%1 is missing: the desktop&apos;s bell sounds instead on %2</source>
        <translation>%1 manque : le bip du bureau retentit à la place lors de %2</translation>
    </message>
    <message>
        <source>%1 cannot be played: the desktop&apos;s bell sounds instead on %2</source>
        <translation>%1 ne peut pas être joué : le bip du bureau retentit à la place lors de %2</translation>
    </message>
    <message>
        <source>%1 lasts longer than the game plays of a cue: only its first %2 seconds sound on %3</source>
        <translation>%1 dure plus longtemps que le jeu ne joue un son : seules ses %2 premières secondes retentissent lors de %3</translation>
    </message>
    <message>
        <source>%1 holds less sound than its header claims (a copy cut short?): the cue ends early on %2</source>
        <translation>%1 contient moins de son que son en-tête ne l&apos;annonce (une copie interrompue ?) : le son s&apos;arrête trop tôt lors de %2</translation>
    </message>
    <message>
        <source>This cannot be mended here: in question %1 a comma inside typographic quotes has split a text in two. Import the quiz file instead (Quiz &gt; Import), which reads such quotes as quotes.</source>
        <translation>Impossible de corriger ici : dans la question %1, une virgule entre guillemets typographiques a coupé un texte en deux. Importez plutôt le fichier du quiz (Quiz &gt; Importer), qui lit ces guillemets comme des guillemets.</translation>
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
        <translation>une bonne réponse</translation>
    </message>
    <message>
        <source>a wrong answer</source>
        <translation>une mauvaise réponse</translation>
    </message>
    <message numerus="yes">
        <source> (%n more line(s) like it)</source>
        <translation>
            <numerusform> (et %n autre ligne comme elle)</numerusform>
            <numerusform> (et %n autres lignes comme elle)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>no picture of its own for question(s) %1: %2 shows instead</source>
        <translation>
            <numerusform>pas d&apos;image propre pour la question %1 : %2 s&apos;affiche à la place</numerusform>
            <numerusform>pas d&apos;image propre pour les questions %1 : %2 s&apos;affiche à la place</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>picture(s) for no question (the quiz has %2): %1; if they come from another quiz, the pictures of this quiz&apos;s questions may too</source>
        <translation>
            <numerusform>image liée à aucune question (le quiz en a %2) : %1 ; si elle vient d&apos;un autre quiz, les images des questions de ce quiz aussi, peut-être</numerusform>
            <numerusform>images liées à aucune question (le quiz en a %2) : %1 ; si elles viennent d&apos;un autre quiz, les images des questions de ce quiz aussi, peut-être</numerusform>
        </translation>
    </message>
    <message>
        <source>data.txt is %1, not the quiz&apos;s text: the game would show its bytes as questions; convert it into a quiz with verakel-convert (verakel-convert data.txt NEW-FOLDER)</source>
        <translation>data.txt est %1, pas le texte du quiz : le jeu afficherait ses octets comme questions ; convertissez-le en quiz avec verakel-convert (verakel-convert data.txt NOUVEAU-DOSSIER)</translation>
    </message>
    <message>
        <source>the result line</source>
        <translation>la ligne de résultat</translation>
    </message>
    <message>
        <source>%1 %2 is too long for its box: only %3 shows (the whole text shows when the mouse rests on it)</source>
        <translation>%1 %2 dépasse de sa case : seul %3 s&apos;affiche (le texte entier s&apos;affiche quand la souris reste dessus)</translation>
    </message>
</context>
<context>
    <name>Converter</name>
    <message>
        <source>%1 already exists: name a new file, or add --force to replace it</source>
        <translation>%1 existe déjà : nommez un nouveau fichier, ou ajoutez --force pour le remplacer</translation>
    </message>
    <message>
        <source>the quiz file could not be written: %1</source>
        <translation>le fichier de quiz n&apos;a pas pu être écrit : %1</translation>
    </message>
    <message>
        <source>a quiz whose data.txt the game cannot read went into the quiz file %1</source>
        <translation>un quiz dont le jeu ne sait pas lire le data.txt est entré dans le fichier de quiz %1</translation>
    </message>
    <message numerus="yes">
        <source>%n question(s) went into the quiz file %1</source>
        <translation>
            <numerusform>%n question est entrée dans le fichier de quiz %1</numerusform>
            <numerusform>%n questions sont entrées dans le fichier de quiz %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 already exists: name a new folder for the quiz, or add --force to replace the quiz in it</source>
        <translation>%1 existe déjà : nommez un nouveau dossier pour le quiz, ou ajoutez --force pour remplacer le quiz qu&apos;il contient</translation>
    </message>
    <message>
        <source>the quiz could not be written: %1; %2</source>
        <translation>le quiz n&apos;a pas pu être écrit : %1 ; %2</translation>
    </message>
    <message>
        <source>%1 is as it was</source>
        <translation>%1 est comme avant</translation>
    </message>
    <message>
        <source>%1 was not made</source>
        <translation>%1 n&apos;a pas été créé</translation>
    </message>
    <message>
        <source>a quiz whose data.txt the game cannot read came over into %1</source>
        <translation>un quiz dont le jeu ne sait pas lire le data.txt est arrivé dans %1</translation>
    </message>
    <message numerus="yes">
        <source>%n question(s) came over into %1</source>
        <translation>
            <numerusform>%n question est arrivée dans %1</numerusform>
            <numerusform>%n questions sont arrivées dans %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: name the file .verakel (a quiz file), .xml (Moodle XML), .gift, .aiken, .txt (Aiken), .csv or .tsv</source>
        <translation>%1 : nommez le fichier .verakel (un fichier de quiz), .xml (Moodle XML), .gift, .aiken, .txt (Aiken), .csv ou .tsv</translation>
    </message>
    <message>
        <source>it is a question of the kind &quot;%1&quot;, not multiple choice</source>
        <translation>c&apos;est une question de type « %1 », pas à choix multiple</translation>
    </message>
    <message>
        <source>it takes several answers, not one</source>
        <translation>elle demande plusieurs réponses, pas une</translation>
    </message>
    <message>
        <source>the part marks for %1 are dropped: the game counts one right answer, and the others as wrong</source>
        <translation>les points partiels de %1 sont abandonnés : le jeu compte une bonne réponse, et les autres comme fausses</translation>
    </message>
    <message>
        <source>the file %1 is not a picture, and a question shows only a picture: left out</source>
        <translation>le fichier %1 n&apos;est pas une image, et une question n&apos;affiche qu&apos;une image : laissé de côté</translation>
    </message>
    <message>
        <source>the picture %1 is empty: the fallback picture shows instead</source>
        <translation>l&apos;image %1 est vide : l&apos;image de remplacement s&apos;affiche à la place</translation>
    </message>
    <message>
        <source>the picture %1 is left out: the file holds more picture data than a quiz can use; the fallback picture shows instead</source>
        <translation>l&apos;image %1 est laissée de côté : le fichier contient plus de données d&apos;image qu&apos;un quiz ne peut en utiliser ; l&apos;image de remplacement s&apos;affiche à la place</translation>
    </message>
    <message>
        <source>line %1: the file ends before its XML does (cut off in a download or a copy?), so none of it is taken</source>
        <translation>ligne %1 : le fichier s&apos;arrête avant la fin de son XML (coupé lors d&apos;un téléchargement ou d&apos;une copie ?), donc rien n&apos;en est repris</translation>
    </message>
    <message>
        <source>line %1: the file is not well-formed XML (%2), so none of it is taken</source>
        <translation>ligne %1 : le fichier n&apos;est pas du XML bien formé (%2), donc rien n&apos;en est repris</translation>
    </message>
    <message>
        <source>content.xml is missing: the spreadsheet is damaged</source>
        <translation>content.xml manque : le classeur est endommagé</translation>
    </message>
    <message>
        <source>a picture on the sheet is anchored to the page, not to a cell, so it belongs to no question: left out (anchor it to its question&apos;s cell)</source>
        <translation>une image de la feuille est ancrée à la page et non à une cellule, elle n&apos;appartient donc à aucune question : laissée de côté (ancrez-la à la cellule de sa question)</translation>
    </message>
    <message>
        <source>the picture is too large to convert</source>
        <translation>l&apos;image est trop grande pour être convertie</translation>
    </message>
    <message>
        <source>it is not a picture that can be read (%1)</source>
        <translation>ce n&apos;est pas une image lisible (%1)</translation>
    </message>
    <message>
        <source>its colours could not be reduced to a palette</source>
        <translation>ses couleurs n&apos;ont pas pu être réduites à une palette</translation>
    </message>
    <message>
        <source>the GIF could not be written (%1)</source>
        <translation>le GIF n&apos;a pas pu être écrit (%1)</translation>
    </message>
    <message>
        <source>read as a table: %1</source>
        <translation>lu comme un tableau : %1</translation>
    </message>
    <message>
        <source>read as Aiken</source>
        <translation>lu comme Aiken</translation>
    </message>
    <message>
        <source>read as GIFT</source>
        <translation>lu comme GIFT</translation>
    </message>
    <message>
        <source>%1 is not there</source>
        <translation>%1 n&apos;existe pas</translation>
    </message>
    <message>
        <source>%1 is larger than %2 MB, more than any quiz file</source>
        <translation>%1 dépasse %2 Mo, plus que tout fichier de quiz</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 ne peut pas être lu : %2</translation>
    </message>
    <message>
        <source>read as Moodle XML</source>
        <translation>lu comme Moodle XML</translation>
    </message>
    <message>
        <source>only the first %1 MB of %2 are read: a quiz of 500 questions never needs more, and the rest is left out</source>
        <translation>seuls les %1 premiers Mo de %2 sont lus : un quiz de 500 questions n&apos;a jamais besoin de plus, et le reste est laissé de côté</translation>
    </message>
    <message>
        <source>the picture %1 is not beside the source: the fallback picture shows instead</source>
        <translation>l&apos;image %1 n&apos;est pas à côté de la source : l&apos;image de remplacement s&apos;affiche à la place</translation>
    </message>
    <message>
        <source>the picture %1 cannot be read: the fallback picture shows instead</source>
        <translation>l&apos;image %1 ne peut pas être lue : l&apos;image de remplacement s&apos;affiche à la place</translation>
    </message>
    <message>
        <source>the picture %1: %2: the fallback picture shows instead</source>
        <translation>l&apos;image %1 : %2 : l&apos;image de remplacement s&apos;affiche à la place</translation>
    </message>
    <message>
        <source>the end of %1 is missing (cut short in a copy?): only its top part shows</source>
        <translation>la fin de %1 manque (copie interrompue ?) : seule sa partie haute s&apos;affiche</translation>
    </message>
    <message>
        <source>%1 is a file: name a new folder for the quiz</source>
        <translation>%1 est un fichier : nommez un nouveau dossier pour le quiz</translation>
    </message>
    <message numerus="yes">
        <source>%n more note(s) about questions</source>
        <translation>
            <numerusform>%n autre remarque sur les questions</numerusform>
            <numerusform>%n autres remarques sur les questions</numerusform>
        </translation>
    </message>
    <message>
        <source>skipped: %1</source>
        <translation>ignorée : %1</translation>
    </message>
    <message numerus="yes">
        <source>%n more question(s) skipped</source>
        <translation>
            <numerusform>%n autre question ignorée</numerusform>
            <numerusform>%n autres questions ignorées</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n more question(s) left out: a quiz holds at most %1</source>
        <translation>
            <numerusform>%n autre question laissée de côté : un quiz en contient au plus %1</numerusform>
            <numerusform>%n autres questions laissées de côté : un quiz en contient au plus %1</numerusform>
        </translation>
    </message>
    <message>
        <source>no question came over: %1</source>
        <translation>aucune question n&apos;est passée : %1</translation>
    </message>
    <message>
        <source>%1: its line breaks became blanks, as a box shows one line</source>
        <translation>%1 : ses sauts de ligne sont devenus des espaces, car une case n&apos;affiche qu&apos;une ligne</translation>
    </message>
    <message numerus="yes">
        <source>%n more picture(s) did not come over</source>
        <translation>
            <numerusform>%n autre image n&apos;est pas passée</numerusform>
            <numerusform>%n autres images ne sont pas passées</numerusform>
        </translation>
    </message>
    <message>
        <source>; the quiz it replaced is kept as data.txt.bak</source>
        <translation> ; le quiz remplacé est gardé sous data.txt.bak</translation>
    </message>
    <message>
        <source>%1 is one of the quiz&apos;s own files: name a file outside the quiz</source>
        <translation>%1 est l&apos;un des fichiers du quiz lui-même : nommez un fichier hors du quiz</translation>
    </message>
    <message>
        <source>the quiz cannot be read: %1</source>
        <translation>le quiz ne peut pas être lu : %1</translation>
    </message>
    <message>
        <source>skipped: its right answer matches none of its choices</source>
        <translation>ignorée : sa bonne réponse ne correspond à aucun de ses choix</translation>
    </message>
    <message>
        <source>its picture is left out: %1</source>
        <translation>son image est laissée de côté : %1</translation>
    </message>
    <message>
        <source>not written: its text starts like a choice or an answer line (&quot;%1…&quot;), which Moodle would read as one</source>
        <translation>non écrite : son texte commence comme un choix ou une ligne de réponse (« %1… »), que Moodle lirait comme tel</translation>
    </message>
    <message>
        <source>%1: name the file .xml (Moodle XML), .gift, .aiken, .txt (Aiken), .csv or .tsv</source>
        <translation>%1 : nommez le fichier .xml (Moodle XML), .gift, .aiken, .txt (Aiken), .csv ou .tsv</translation>
    </message>
    <message numerus="yes">
        <source>left out, as this format cannot hold pictures (Moodle XML can): %n picture(s)</source>
        <translation>
            <numerusform>laissée de côté, car ce format ne peut pas contenir d&apos;images (Moodle XML le peut) : %n image</numerusform>
            <numerusform>laissées de côté, car ce format ne peut pas contenir d&apos;images (Moodle XML le peut) : %n images</numerusform>
        </translation>
    </message>
    <message>
        <source>no question could go out: %1 was not written</source>
        <translation>aucune question n&apos;a pu sortir : %1 n&apos;a pas été écrit</translation>
    </message>
    <message>
        <source>the file could not be written: %1</source>
        <translation>le fichier n&apos;a pas pu être écrit : %1</translation>
    </message>
    <message>
        <source>%1, line %2: the spreadsheet is cut off or broken (%3), so none of it is taken</source>
        <translation>%1, ligne %2 : le classeur est tronqué ou endommagé (%3), donc rien n&apos;en est repris</translation>
    </message>
    <message>
        <source>%1 unpacks to more than %2 MB, far more than any quiz needs, so none of it is taken</source>
        <translation>%1 se décompresse en plus de %2 Mo, bien plus qu&apos;un quiz n&apos;en a besoin, donc rien n&apos;en est repris</translation>
    </message>
    <message>
        <source>line %1, question %2: </source>
        <translation>ligne %1, question %2 : </translation>
    </message>
    <message>
        <source>line %1: </source>
        <translation>ligne %1 : </translation>
    </message>
    <message>
        <source>question %1: </source>
        <translation>question %1 : </translation>
    </message>
    <message>
        <source>choice %1, &quot;%2&quot;</source>
        <translation>choix %1, « %2 »</translation>
    </message>
    <message>
        <source>the right answer &quot;%1&quot; is taken as %2</source>
        <translation>la bonne réponse « %1 » est prise pour %2</translation>
    </message>
    <message>
        <source>the right answer &quot;%1&quot; is taken as %2: they differ only in letter case, blanks or how an accent is written</source>
        <translation>la bonne réponse « %1 » est prise pour %2 : elles ne diffèrent que par les majuscules, les espaces ou la manière d&apos;écrire un accent</translation>
    </message>
    <message>
        <source>its right answer &quot;%1&quot; matches none of its choices, and differs only in letter case or blanks from %2 and from %3</source>
        <translation>sa bonne réponse « %1 » ne correspond à aucun de ses choix, et ne diffère que par les majuscules ou les espaces de %2 et de %3</translation>
    </message>
    <message>
        <source>its right answer &quot;%1&quot; matches none of its choices</source>
        <translation>sa bonne réponse « %1 » ne correspond à aucun de ses choix</translation>
    </message>
    <message>
        <source>the question has no text</source>
        <translation>la question n&apos;a pas de texte</translation>
    </message>
    <message>
        <source>one of its choices is empty</source>
        <translation>l&apos;un de ses choix est vide</translation>
    </message>
    <message>
        <source>no choice is marked right</source>
        <translation>aucun choix n&apos;est marqué comme juste</translation>
    </message>
    <message>
        <source>the right answer matches no choice</source>
        <translation>la bonne réponse ne correspond à aucun choix</translation>
    </message>
    <message>
        <source>%1 is longer than the %2 characters the game shows: it is cut there</source>
        <translation>%1 dépasse les %2 caractères que le jeu affiche : il est coupé là</translation>
    </message>
    <message>
        <source>a choice</source>
        <translation>un choix</translation>
    </message>
    <message>
        <source>it is not a spreadsheet (not a zip archive)</source>
        <translation>ce n&apos;est pas un classeur (pas une archive zip)</translation>
    </message>
    <message>
        <source>it is a zip archive, but neither an .ods nor an .xlsx spreadsheet</source>
        <translation>c&apos;est une archive zip, mais ni un classeur .ods ni un classeur .xlsx</translation>
    </message>
    <message>
        <source>the spreadsheet has no sheet</source>
        <translation>le classeur n&apos;a aucune feuille</translation>
    </message>
    <message>
        <source>the spreadsheet has no sheet &quot;%1&quot;; its sheets are %2</source>
        <translation>le classeur n&apos;a pas de feuille « %1 » ; ses feuilles sont %2</translation>
    </message>
    <message>
        <source>the questions are taken from the sheet &quot;%1&quot; (--sheet chooses another of %2)</source>
        <translation>les questions viennent de la feuille « %1 » (--sheet en choisit une autre parmi %2)</translation>
    </message>
    <message>
        <source>OpenDocument spreadsheet, sheet &quot;%1&quot;</source>
        <translation>classeur OpenDocument, feuille « %1 »</translation>
    </message>
    <message>
        <source>Excel workbook, sheet &quot;%1&quot;, numbers as on a %2 desktop</source>
        <translation>classeur Excel, feuille « %1 », nombres comme sur un bureau en %2</translation>
    </message>
    <message>
        <source>row %1 comes before the column names: left out</source>
        <translation>la ligne %1 vient avant les noms des colonnes : laissée de côté</translation>
    </message>
    <message>
        <source>rows %1 to %2 come before the column names: left out</source>
        <translation>les lignes %1 à %2 viennent avant les noms des colonnes : laissées de côté</translation>
    </message>
    <message>
        <source>row %1 names the columns: skipped</source>
        <translation>la ligne %1 nomme les colonnes : ignorée</translation>
    </message>
    <message>
        <source>column A holds running numbers: left out</source>
        <translation>la colonne A contient des numéros d&apos;ordre : laissée de côté</translation>
    </message>
    <message>
        <source>no column names the right answer</source>
        <translation>aucune colonne ne nomme la bonne réponse</translation>
    </message>
    <message>
        <source>the answer column holds letters A to D</source>
        <translation>la colonne des réponses contient des lettres de A à D</translation>
    </message>
    <message>
        <source>the answer column holds numbers 1 to 4</source>
        <translation>la colonne des réponses contient des nombres de 1 à 4</translation>
    </message>
    <message>
        <source>the answer column holds the right choice&apos;s text</source>
        <translation>la colonne des réponses contient le texte du bon choix</translation>
    </message>
    <message>
        <source>row %1 has nothing in the question&apos;s columns: left out</source>
        <translation>la ligne %1 n&apos;a rien dans les colonnes de la question : laissée de côté</translation>
    </message>
    <message>
        <source>cell %1 shows %2, the error of a formula that failed: mend it in the sheet</source>
        <translation>la cellule %1 affiche %2, l&apos;erreur d&apos;une formule qui a échoué : corrigez-la dans le classeur</translation>
    </message>
    <message>
        <source>its picture is the one pasted into row %1 of the sheet</source>
        <translation>son image est celle collée dans la ligne %1 de la feuille</translation>
    </message>
    <message>
        <source>comma-separated</source>
        <translation>séparé par des virgules</translation>
    </message>
    <message>
        <source>semicolon-separated</source>
        <translation>séparé par des points-virgules</translation>
    </message>
    <message>
        <source>tab-separated</source>
        <translation>séparé par des tabulations</translation>
    </message>
    <message>
        <source>it has no answers in { }: a description, not a question</source>
        <translation>elle n&apos;a pas de réponses entre { } : une description, pas une question</translation>
    </message>
    <message>
        <source>it is not a multiple-choice question</source>
        <translation>ce n&apos;est pas une question à choix multiple</translation>
    </message>
    <message>
        <source>it is a short-answer question, not multiple choice</source>
        <translation>c&apos;est une question à réponse courte, pas à choix multiple</translation>
    </message>
    <message>
        <source>no choice earns full marks, and the game takes one right answer (part marks for %1)</source>
        <translation>aucun choix ne rapporte tous les points, et le jeu prend une seule bonne réponse (points partiels pour %1)</translation>
    </message>
    <message>
        <source>it ends without an ANSWER: line</source>
        <translation>elle se termine sans ligne ANSWER:</translation>
    </message>
    <message>
        <source>line %1 is neither its next choice nor its ANSWER: line</source>
        <translation>la ligne %1 n&apos;est ni son choix suivant ni sa ligne ANSWER:</translation>
    </message>
    <message>
        <source>cell %1 refers to a text that the workbook lacks (shared text %2): save the workbook again</source>
        <translation>la cellule %1 renvoie à un texte absent du classeur (texte partagé %2) : enregistrez de nouveau le classeur</translation>
    </message>
    <message numerus="yes">
        <source>; %n skipped</source>
        <translation>
            <numerusform> ; %n ignorée</numerusform>
            <numerusform> ; %n ignorées</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n question(s) went out to %1</source>
        <translation>
            <numerusform>%n question est partie vers %1</numerusform>
            <numerusform>%n questions sont parties vers %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>hidden in the sheet, left out: row(s) %1</source>
        <translation>
            <numerusform>masquée dans la feuille, laissée de côté : ligne %1</numerusform>
            <numerusform>masquées dans la feuille, laissées de côté : lignes %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>hidden in the sheet, left out: column(s) %1</source>
        <translation>
            <numerusform>masquée dans la feuille, laissée de côté : colonne %1</numerusform>
            <numerusform>masquées dans la feuille, laissées de côté : colonnes %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>line(s) %1 and more: the file is marked as UTF-8, but a byte there is not UTF-8; it shows as �: type that letter again</source>
        <translation>
            <numerusform>ligne %1 et d&apos;autres : le fichier est marqué UTF-8, mais un octet n&apos;y est pas de l&apos;UTF-8 ; il s&apos;affiche comme � : retapez cette lettre</numerusform>
            <numerusform>lignes %1 et d&apos;autres : le fichier est marqué UTF-8, mais un octet n&apos;y est pas de l&apos;UTF-8 ; il s&apos;affiche comme � : retapez cette lettre</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>line(s) %1: the file is marked as UTF-8, but a byte there is not UTF-8; it shows as �: type that letter again</source>
        <translation>
            <numerusform>ligne %1 : le fichier est marqué UTF-8, mais un octet n&apos;y est pas de l&apos;UTF-8 ; il s&apos;affiche comme � : retapez cette lettre</numerusform>
            <numerusform>lignes %1 : le fichier est marqué UTF-8, mais un octet n&apos;y est pas de l&apos;UTF-8 ; il s&apos;affiche comme � : retapez cette lettre</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>it has %n choice(s), and the game asks exactly 4</source>
        <translation>
            <numerusform>elle a %n choix, et le jeu en pose exactement 4</numerusform>
            <numerusform>elle a %n choix, et le jeu en pose exactement 4</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n choices are marked right, and the game takes one right answer</source>
        <translation>
            <numerusform>%n choix est marqué comme juste, et le jeu prend une seule bonne réponse</numerusform>
            <numerusform>%n choix sont marqués comme justes, et le jeu prend une seule bonne réponse</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>not part of a question, left out: column(s) %1</source>
        <translation>
            <numerusform>ne fait pas partie d&apos;une question, laissée de côté : colonne %1</numerusform>
            <numerusform>ne font pas partie d&apos;une question, laissées de côté : colonnes %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>it has %n column(s); a question needs 6: the question, choices A to D and the right answer (and a seventh for a picture, if you like); or give the sheet a row naming its columns</source>
        <translation>
            <numerusform>elle a %n colonne ; une question en demande 6 : la question, les choix A à D et la bonne réponse (et une septième pour une image, si vous voulez) ; ou donnez à la feuille une ligne qui nomme ses colonnes</numerusform>
            <numerusform>elle a %n colonnes ; une question en demande 6 : la question, les choix A à D et la bonne réponse (et une septième pour une image, si vous voulez) ; ou donnez à la feuille une ligne qui nomme ses colonnes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>left out, in rows without a question: %n picture(s)</source>
        <translation>
            <numerusform>laissée de côté, dans des lignes sans question : %n image</numerusform>
            <numerusform>laissées de côté, dans des lignes sans question : %n images</numerusform>
        </translation>
    </message>
    <message>
        <source>Mac Roman</source>
        <translation>Mac Roman</translation>
    </message>
    <message>
        <source>%1 is named %2, but it is %3: read as such</source>
        <translation>%1 porte l&apos;extension %2, mais c&apos;est %3 : lu comme tel</translation>
    </message>
    <message>
        <source>the picture %1 lies outside the source&apos;s folder, so it is left out: put it in that folder or one below it</source>
        <translation>l&apos;image %1 se trouve hors du dossier de la source, elle est donc laissée de côté : placez-la dans ce dossier ou dans un sous-dossier</translation>
    </message>
    <message>
        <source>its picture %1 is missing from the workbook, which is damaged: insert the picture again</source>
        <translation>son image %1 manque dans le classeur, qui est endommagé : insérez l&apos;image à nouveau</translation>
    </message>
    <message>
        <source>its picture %1 is left out: the workbook holds more than %2 pictures</source>
        <translation>son image %1 est laissée de côté : le classeur contient plus de %2 images</translation>
    </message>
    <message>
        <source>its picture %1 is larger than %2 MB, far more than the game shows: left out (make it smaller and insert it again)</source>
        <translation>son image %1 dépasse %2 Mo, bien plus que ce que le jeu affiche : laissée de côté (réduisez-la et insérez-la à nouveau)</translation>
    </message>
    <message>
        <source>its picture is a link to %1, outside the workbook: left out (insert the picture itself, not a link)</source>
        <translation>son image est un lien vers %1, hors du classeur : laissée de côté (insérez l&apos;image elle-même, pas un lien)</translation>
    </message>
    <message>
        <source>the file&apos;s letters are read as %1, though read as %2 they look almost as right: if letters such as ä, é or ñ look wrong, save the file as UTF-8 and convert it again</source>
        <translation>les lettres du fichier sont lues en %1, bien que lues en %2 elles paraissent presque aussi justes : si des lettres comme ä, é ou ñ paraissent fausses, enregistrez le fichier en UTF-8 et convertissez-le à nouveau</translation>
    </message>
    <message numerus="yes">
        <source>%n right answer(s) written as a sentence, such as &quot;%1&quot;, are read as the one letter or number in them</source>
        <translation>
            <numerusform>%n bonne réponse écrite en phrase, comme « %1 », est lue comme la seule lettre ou le seul chiffre qu&apos;elle contient</numerusform>
            <numerusform>%n bonnes réponses écrites en phrase, comme « %1 », sont lues comme la seule lettre ou le seul chiffre qu&apos;elles contiennent</numerusform>
        </translation>
    </message>
    <message>
        <source>Excel 97-2003 workbook, sheet &quot;%1&quot;, numbers as on a %2 desktop</source>
        <translation>classeur Excel 97-2003, feuille « %1 », nombres comme sur un bureau %2</translation>
    </message>
    <message>
        <source>rows %1 and %2 name the columns: skipped</source>
        <translation>les lignes %1 et %2 nomment les colonnes : ignorées</translation>
    </message>
    <message>
        <source>column %1 is taken as the right answer: no header names it, and each of its cells names one of its row&apos;s choices</source>
        <translation>la colonne %1 est prise pour la bonne réponse : aucun en-tête ne la nomme, et chacune de ses cellules désigne un des choix de sa ligne</translation>
    </message>
    <message>
        <source>column %1 (&quot;%2&quot;) is taken as the right answer: each of its cells names one of its row&apos;s choices</source>
        <translation>la colonne %1 (« %2 ») est prise pour la bonne réponse : chacune de ses cellules désigne un des choix de sa ligne</translation>
    </message>
    <message>
        <source>cell %1 holds a formula with no computed value: open and save the file in a spreadsheet program</source>
        <translation>la cellule %1 contient une formule sans valeur calculée : ouvrez et enregistrez le fichier dans un tableur</translation>
    </message>
    <message>
        <source>its text is read as %1</source>
        <translation>son texte est lu en %1</translation>
    </message>
    <message>
        <source>it is larger than %1 MB, more than any quiz needs, so none of it is taken</source>
        <translation>il dépasse %1 Mo, plus que ce dont un quiz a besoin, donc rien n&apos;en est repris</translation>
    </message>
    <message>
        <source>it is an Excel 97-2003 workbook that cannot be read (damaged, or protected with a password): open it in Excel or LibreOffice and save it as .xlsx or .ods</source>
        <translation>c&apos;est un classeur Excel 97-2003 illisible (endommagé ou protégé par un mot de passe) : ouvrez-le dans Excel ou LibreOffice et enregistrez-le en .xlsx ou .ods</translation>
    </message>
    <message>
        <source>an Excel 97-2003 workbook is read without what this reader cannot see in it: number formats (50 % reads as 0.5, dates as this desktop&apos;s short date), truth values, the results of formulas, hidden rows and pictures; check those questions, or save the workbook as .xlsx and convert that</source>
        <translation>un classeur Excel 97-2003 est lu sans ce que ce lecteur n&apos;y voit pas : formats de nombre (50 % se lit 0,5, les dates au format court de ce bureau), valeurs logiques, résultats des formules, lignes masquées et images ; vérifiez ces questions, ou enregistrez le classeur en .xlsx et convertissez celui-ci</translation>
    </message>
    <message>
        <source>%1 holds more than %2 texts, far more than any quiz needs, so none of it is taken</source>
        <translation>%1 contient plus de %2 textes, bien plus que ce dont un quiz a besoin, donc rien n&apos;en est repris</translation>
    </message>
    <message numerus="yes">
        <source>no quiz file was made: the game cannot show %n of the quiz&apos;s picture(s) (%1); replace or remove them, and convert again</source>
        <translation>
            <numerusform>aucun fichier de quiz n&apos;a été créé : le jeu ne peut pas afficher %n image du quiz (%1) ; remplacez-la ou retirez-la, puis convertissez à nouveau</numerusform>
            <numerusform>aucun fichier de quiz n&apos;a été créé : le jeu ne peut pas afficher %n images du quiz (%1) ; remplacez-les ou retirez-les, puis convertissez à nouveau</numerusform>
        </translation>
    </message>
    <message>
        <source>read as a written test in Markdown</source>
        <translation>lu comme contrôle écrit en Markdown</translation>
    </message>
    <message>
        <source>read as a written test</source>
        <translation>lu comme contrôle écrit</translation>
    </message>
    <message>
        <source>read as a Word document</source>
        <translation>lu comme document Word</translation>
    </message>
    <message>
        <source>read as an OpenDocument text</source>
        <translation>lu comme texte OpenDocument</translation>
    </message>
    <message>
        <source>read as a PDF</source>
        <translation>lu comme PDF</translation>
    </message>
    <message>
        <source>%1 cannot be unpacked: the file is damaged</source>
        <translation>%1 ne peut pas être décompressé : le fichier est endommagé</translation>
    </message>
    <message>
        <source>its picture %1 is missing from the document, which is damaged: insert the picture again</source>
        <translation>son image %1 manque dans le document, qui est endommagé : insérez l&apos;image à nouveau</translation>
    </message>
    <message>
        <source>its picture %1 is left out: the document holds more than %2 pictures</source>
        <translation>son image %1 est laissée de côté : le document contient plus de %2 images</translation>
    </message>
    <message>
        <source>its picture %1 is left out: the pictures add up to more than %2 MB (make them smaller)</source>
        <translation>son image %1 est laissée de côté : les images dépassent ensemble %2 Mo (réduisez-les)</translation>
    </message>
    <message>
        <source>its picture %1 cannot be unpacked: the file is damaged</source>
        <translation>son image %1 ne peut pas être décompressée : le fichier est endommagé</translation>
    </message>
    <message>
        <source>%1, line %2: the document is cut off or broken (%3), so none of it is taken</source>
        <translation>%1, ligne %2 : le document est tronqué ou endommagé (%3), donc rien n&apos;en est repris</translation>
    </message>
    <message>
        <source>right answers are read as marked %1</source>
        <translation>les bonnes réponses sont lues comme marquées %1</translation>
    </message>
    <message>
        <source>skipped: %1: “%2”</source>
        <translation>ignorée : %1 : « %2 »</translation>
    </message>
    <message>
        <source>not read (%1): “%2”</source>
        <translation>non lu (%1) : « %2 »</translation>
    </message>
    <message numerus="yes">
        <source>%n more line(s) not read</source>
        <translation>
            <numerusform>%n autre ligne non lue</numerusform>
            <numerusform>%n autres lignes non lues</numerusform>
        </translation>
    </message>
    <message>
        <source>paragraph %1, question %2: </source>
        <translation>paragraphe %1, question %2 : </translation>
    </message>
    <message>
        <source>paragraph %1: </source>
        <translation>paragraphe %1 : </translation>
    </message>
    <message>
        <source>page %1, question %2: </source>
        <translation>page %1, question %2 : </translation>
    </message>
    <message>
        <source>page %1: </source>
        <translation>page %1 : </translation>
    </message>
    <message numerus="yes">
        <source>%n questions follow each other without a blank line between them, as GIFT needs: put one after each question</source>
        <translation>
            <numerusform>%n question suit sans ligne vide, comme GIFT en demande : mettez-en une après chaque question</numerusform>
            <numerusform>%n questions se suivent sans ligne vide entre elles, comme GIFT en demande : mettez-en une après chaque question</numerusform>
        </translation>
    </message>
    <message>
        <source>line %1 letters a choice in a small letter (&quot;%2&quot;): Aiken letters its choices in capitals (A. B. C. D.)</source>
        <translation>la ligne %1 désigne un choix par une minuscule (« %2 ») : Aiken désigne ses choix par des majuscules (A. B. C. D.)</translation>
    </message>
    <message>
        <source>row %1 is taken as the row that names the columns: unlike the rows under it, its answer (&quot;%2&quot;) names none of its choices</source>
        <translation>la ligne %1 est prise pour celle qui nomme les colonnes : contrairement aux lignes en dessous, sa réponse (« %2 ») ne désigne aucun de ses choix</translation>
    </message>
    <message>
        <source>cell %1 shows nothing here: an Excel 97-2003 workbook does not give the converter a formula&apos;s result, and an empty cell looks the same; save the workbook as .xlsx or .ods and convert that</source>
        <translation>la cellule %1 n&apos;affiche rien ici : un classeur Excel 97-2003 ne donne pas au convertisseur le résultat d&apos;une formule, et une cellule vide y ressemble ; enregistrez le classeur en .xlsx ou .ods et convertissez celui-ci</translation>
    </message>
    <message>
        <source>column %1, hidden in the sheet, holds the right answers: it is read all the same</source>
        <translation>la colonne %1, masquée dans la feuille, contient les bonnes réponses : elle est lue quand même</translation>
    </message>
    <message>
        <source>it is %1 that is damaged or cut off: its parts cannot be found, so nothing of it can be read. Open it in its program and save it again, or take an earlier copy</source>
        <translation>c’est %1 endommagé ou tronqué : ses parties sont introuvables, rien ne peut donc en être lu. Ouvrez-le dans son programme et enregistrez-le de nouveau, ou prenez une copie antérieure</translation>
    </message>
    <message>
        <source>of the question</source>
        <translation>de la question</translation>
    </message>
    <message>
        <source>%1: its straight double quotes became typographic ones (“ ”), which data.txt can hold</source>
        <translation>%1 : ses guillemets droits sont devenus typographiques (“ ”), que data.txt peut contenir</translation>
    </message>
</context>
<context>
    <name>Documents</name>
    <message>
        <source>an open question: it has no choices</source>
        <translation>une question ouverte : elle n&apos;a pas de choix</translation>
    </message>
    <message>
        <source>a true or false question: the game asks four choices</source>
        <translation>une question vrai ou faux : le jeu pose quatre choix</translation>
    </message>
    <message>
        <source>it is not a Word document that can be read: it is damaged or of another kind</source>
        <translation>ce n&apos;est pas un document Word lisible : il est endommagé ou d&apos;un autre type</translation>
    </message>
    <message>
        <source>it is not an OpenDocument text that can be read: it is damaged or of another kind</source>
        <translation>ce n&apos;est pas un texte OpenDocument lisible : il est endommagé ou d&apos;un autre type</translation>
    </message>
    <message>
        <source>%1 lines that repeat at the top or foot of the pages are left out</source>
        <translation>%1 lignes qui se répètent en haut ou en bas des pages sont laissées de côté</translation>
    </message>
    <message>
        <source>the PDF is too large to read</source>
        <translation>le PDF est trop grand pour être lu</translation>
    </message>
    <message>
        <source>the PDF is damaged and cannot be read</source>
        <translation>le PDF est endommagé et ne peut pas être lu</translation>
    </message>
    <message>
        <source>the PDF is protected with a password: save it without one, or use the document it was made from</source>
        <translation>le PDF est protégé par un mot de passe : enregistrez-le sans, ou utilisez le document dont il est issu</translation>
    </message>
    <message>
        <source>only the first %1 pages are read</source>
        <translation>seules les %1 premières pages sont lues</translation>
    </message>
    <message>
        <source>it is a scan: its pages are pictures without text. Use the document the test was written in (.docx, .odt), or type it in the maker</source>
        <translation>c&apos;est un scan : ses pages sont des images sans texte. Utilisez le document dans lequel le contrôle a été écrit (.docx, .odt), ou tapez-le dans l&apos;éditeur de quiz</translation>
    </message>
    <message>
        <source>in bold</source>
        <translation>en gras</translation>
    </message>
    <message>
        <source>in italics</source>
        <translation>en italique</translation>
    </message>
    <message>
        <source>underlined</source>
        <translation>soulignées</translation>
    </message>
    <message>
        <source>highlighted</source>
        <translation>surlignées</translation>
    </message>
    <message>
        <source>in colour</source>
        <translation>en couleur</translation>
    </message>
    <message>
        <source>by a star, tick or ticked box</source>
        <translation>par une étoile, une coche ou une case cochée</translation>
    </message>
    <message>
        <source>by an answer line under the choices</source>
        <translation>par une ligne de réponse sous les choix</translation>
    </message>
    <message>
        <source>by a key of answers</source>
        <translation>par un corrigé</translation>
    </message>
    <message>
        <source>by a letter after the question</source>
        <translation>par une lettre après la question</translation>
    </message>
    <message>
        <source>the key of answers at the end numbers its answers once, but the questions are numbered from 1 again in each section: it is not taken</source>
        <translation>le corrigé de la fin numérote ses réponses une seule fois, mais les questions repartent de 1 dans chaque partie : il n&apos;est pas repris</translation>
    </message>
    <message>
        <source>before the first question</source>
        <translation>avant la première question</translation>
    </message>
    <message>
        <source>after question %1</source>
        <translation>après la question %1</translation>
    </message>
    <message>
        <source>an instruction repeated in every question</source>
        <translation>une consigne répétée dans chaque question</translation>
    </message>
    <message>
        <source>a heading, %1</source>
        <translation>un titre, %1</translation>
    </message>
    <message>
        <source>a picture, %1</source>
        <translation>une image, %1</translation>
    </message>
    <message>
        <source>it asks for several answers, and the game takes one right answer</source>
        <translation>elle demande plusieurs réponses, et le jeu n&apos;en prend qu&apos;une juste</translation>
    </message>
    <message>
        <source>no choice is marked right</source>
        <translation>aucun choix n&apos;est marqué comme juste</translation>
    </message>
    <message>
        <source>its right answer is not taken: the document marks answers both %1 and %2</source>
        <translation>sa bonne réponse n&apos;est pas reprise : le document marque les réponses à la fois %1 et %2</translation>
    </message>
    <message>
        <source>its answer line is empty: no answer is given</source>
        <translation>sa ligne de réponse est vide : aucune réponse n&apos;est donnée</translation>
    </message>
    <message>
        <source>its answer line &quot;%1&quot; names none of its choices</source>
        <translation>sa ligne de réponse « %1 » ne désigne aucun de ses choix</translation>
    </message>
    <message>
        <source>no choice is marked right (%1, as in the rest of the document)</source>
        <translation>aucun choix n&apos;est marqué comme juste (%1, comme dans le reste du document)</translation>
    </message>
    <message>
        <source>the choice marked %1 and the one marked %2 differ</source>
        <translation>le choix marqué %1 et celui marqué %2 diffèrent</translation>
    </message>
    <message numerus="yes">
        <source>%n choices are marked %1, and the game takes one right answer</source>
        <translation>
            <numerusform>%n choix est marqué %1, et le jeu ne prend qu&apos;une bonne réponse</numerusform>
            <numerusform>%n choix sont marqués %1, et le jeu ne prend qu&apos;une bonne réponse</numerusform>
        </translation>
    </message>
    <message>
        <source>right answers are marked both %1 and %2, as many questions each way, and the two name other choices in some questions: none is taken until you say which way you meant</source>
        <translation>les bonnes réponses sont marquées à la fois %1 et %2, dans autant de questions, et les deux désignent d&apos;autres choix dans certaines questions : aucune n&apos;est reprise tant que vous n&apos;avez pas dit quelle manière vous vouliez</translation>
    </message>
    <message>
        <source>the pictures of %1 page(s) are left out: an image on them is larger than any picture needs to be</source>
        <translation>les images de %1 page(s) sont laissées de côté : une image y est plus grande qu&apos;aucune image n&apos;a besoin de l&apos;être</translation>
    </message>
    <message>
        <source>%1 page(s) hold more text than a test&apos;s page, or took too long to read: only their first part is read</source>
        <translation>%1 page(s) contiennent plus de texte qu&apos;une page de contrôle, ou ont pris trop de temps : seule leur première partie est lue</translation>
    </message>
</context>
<context>
    <name>Editor</name>
    <message>
        <source>it is a link to a file that cannot be reached</source>
        <translation>c&apos;est un lien vers un fichier inaccessible</translation>
    </message>
    <message>
        <source>a save of this quiz file was interrupted and left %1 beside it; the quiz file is as it was last saved whole, and the next save removes what was left</source>
        <translation>un enregistrement de ce fichier de quiz a été interrompu et a laissé %1 à côté ; le fichier de quiz est tel qu&apos;il a été enregistré en entier la dernière fois, et le prochain enregistrement enlève ce qui reste</translation>
    </message>
    <message>
        <source>Nothing was saved: another program has changed %1 since it was opened</source>
        <translation>Rien n&apos;a été enregistré : un autre programme a modifié %1 depuis son ouverture</translation>
    </message>
    <message>
        <source>Nothing was saved: %1</source>
        <translation>Rien n&apos;a été enregistré : %1</translation>
    </message>
    <message>
        <source>Nothing was saved: the quiz is too large for the memory at hand</source>
        <translation>Rien n&apos;a été enregistré : le quiz est trop grand pour la mémoire disponible</translation>
    </message>
    <message>
        <source>Nothing was saved: another program has changed this quiz on disk since it was opened (%1)</source>
        <translation>Rien n&apos;a été enregistré : un autre programme a modifié ce quiz sur le disque depuis son ouverture (%1)</translation>
    </message>
    <message>
        <source>Nothing was saved, and the quiz is as it was: %1</source>
        <translation>Rien n&apos;a été enregistré, et le quiz est comme avant : %1</translation>
    </message>
    <message>
        <source>Nothing was saved, and the quiz file is as it was: %1</source>
        <translation>Rien n&apos;a été enregistré, et le fichier de quiz est comme avant : %1</translation>
    </message>
    <message>
        <source>Nothing was saved: %1 is not empty; choose a new folder for the copy</source>
        <translation>Rien n&apos;a été enregistré : %1 n&apos;est pas vide ; choisissez un nouveau dossier pour la copie</translation>
    </message>
    <message numerus="yes">
        <source>texts longer than the %2 characters the game shows in question(s) %1: the maker keeps what the game shows, and the whole file stays as data.txt.bak when you save</source>
        <translation>
            <numerusform>des textes plus longs que les %2 caractères affichés par le jeu dans la question %1 : l&apos;éditeur garde ce que le jeu affiche, et le fichier entier reste en data.txt.bak quand vous enregistrez</numerusform>
            <numerusform>des textes plus longs que les %2 caractères affichés par le jeu dans les questions %1 : l&apos;éditeur garde ce que le jeu affiche, et le fichier entier reste en data.txt.bak quand vous enregistrez</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Saved %n question(s) in %1</source>
        <translation>
            <numerusform>%n question enregistrée dans %1</numerusform>
            <numerusform>%n questions enregistrées dans %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Saved a copy of %n question(s) in %1</source>
        <translation>
            <numerusform>copie de %n question enregistrée dans %1</numerusform>
            <numerusform>copie de %n questions enregistrée dans %1</numerusform>
        </translation>
    </message>
    <message>
        <source>the file is too large for the memory at hand</source>
        <translation>le fichier est trop grand pour la mémoire disponible</translation>
    </message>
    <message>
        <source>it holds a quiz already</source>
        <translation>il contient déjà un quiz</translation>
    </message>
    <message>
        <source>the quiz template cannot be read: %1</source>
        <translation>le modèle de quiz ne peut pas être lu : %1</translation>
    </message>
    <message>
        <source>the quiz template cannot be read</source>
        <translation>le modèle de quiz ne peut pas être lu</translation>
    </message>
    <message>
        <source>a save of this quiz file was interrupted and left %1 beside it, now cleared away; the quiz file is as it was last saved whole</source>
        <translation>un enregistrement de ce fichier de quiz a été interrompu et a laissé %1 à côté, désormais supprimé ; le fichier de quiz est tel qu&apos;il a été enregistré entier la dernière fois</translation>
    </message>
    <message>
        <source>question %1: its picture %2 has changed on disk since: the picture on disk now is shown</source>
        <translation>question %1 : son image %2 a changé sur le disque depuis : l&apos;image qui s&apos;y trouve maintenant est affichée</translation>
    </message>
    <message>
        <source>question %1: its picture %2 is no longer on disk, so it could not be recovered</source>
        <translation>question %1 : son image %2 n&apos;est plus sur le disque, elle n&apos;a donc pas pu être récupérée</translation>
    </message>
</context>
<context>
    <name>Example</name>
    <message>
        <source>Apple</source>
        <translation>Pomme</translation>
    </message>
    <message>
        <source>What is 2 + 3?</source>
        <translation>Combien font 2 + 3 ?</translation>
    </message>
    <message>
        <source>Which of these is a fruit?</source>
        <translation>Lequel est un fruit ?</translation>
    </message>
    <message>
        <source>Carrot</source>
        <translation>Carotte</translation>
    </message>
    <message>
        <source>Potato</source>
        <translation>Pomme de terre</translation>
    </message>
    <message>
        <source>Onion</source>
        <translation>Oignon</translation>
    </message>
</context>
<context>
    <name>FileKinds</name>
    <message>
        <source>a text file</source>
        <translation>un fichier texte</translation>
    </message>
    <message>
        <source>a quiz file</source>
        <translation>un fichier de quiz</translation>
    </message>
    <message>
        <source>an Excel workbook (.xlsx)</source>
        <translation>un classeur Excel (.xlsx)</translation>
    </message>
    <message>
        <source>an OpenDocument spreadsheet (.ods)</source>
        <translation>un classeur OpenDocument (.ods)</translation>
    </message>
    <message>
        <source>an Excel 97-2003 workbook (.xls)</source>
        <translation>un classeur Excel 97-2003 (.xls)</translation>
    </message>
    <message>
        <source>a Moodle XML quiz</source>
        <translation>un quiz Moodle XML</translation>
    </message>
    <message>
        <source>a Word document (.docx)</source>
        <translation>un document Word (.docx)</translation>
    </message>
    <message>
        <source>an OpenDocument text (.odt)</source>
        <translation>un texte OpenDocument (.odt)</translation>
    </message>
    <message>
        <source>a Word 97-2003 document (.doc)</source>
        <translation>un document Word 97-2003 (.doc)</translation>
    </message>
    <message>
        <source>a PowerPoint presentation (.pptx)</source>
        <translation>une présentation PowerPoint (.pptx)</translation>
    </message>
    <message>
        <source>an OpenDocument presentation (.odp)</source>
        <translation>une présentation OpenDocument (.odp)</translation>
    </message>
    <message>
        <source>a PowerPoint 97-2003 presentation (.ppt)</source>
        <translation>une présentation PowerPoint 97-2003 (.ppt)</translation>
    </message>
    <message>
        <source>a PDF document</source>
        <translation>un document PDF</translation>
    </message>
    <message>
        <source>a rich text document (.rtf)</source>
        <translation>un document RTF (.rtf)</translation>
    </message>
    <message>
        <source>a web page (HTML)</source>
        <translation>une page web (HTML)</translation>
    </message>
    <message>
        <source>an XML file of another kind (its root element is &lt;%1&gt;)</source>
        <translation>un fichier XML d&apos;un autre type (son élément racine est &lt;%1&gt;)</translation>
    </message>
    <message>
        <source>an Office file protected with a password</source>
        <translation>un fichier Office protégé par un mot de passe</translation>
    </message>
    <message>
        <source>a zip archive</source>
        <translation>une archive zip</translation>
    </message>
    <message>
        <source>an Office file of another kind</source>
        <translation>un fichier Office d&apos;un autre type</translation>
    </message>
    <message>
        <source>a picture (%1)</source>
        <translation>une image (%1)</translation>
    </message>
    <message>
        <source>a compressed archive (%1)</source>
        <translation>une archive compressée (%1)</translation>
    </message>
    <message>
        <source>a file of another program, not text</source>
        <translation>un fichier d&apos;un autre programme, pas du texte</translation>
    </message>
    <message>
        <source>it is %1, which the converter does not read: put the questions in a spreadsheet, one question a row (question, choices A to D, right answer), and convert that</source>
        <translation>c&apos;est %1, que le convertisseur ne lit pas : mettez les questions dans un tableur, une question par ligne (question, choix A à D, bonne réponse), et convertissez-le</translation>
    </message>
    <message>
        <source>it is %1, not a quiz: put the questions in a spreadsheet, one question a row, and convert that</source>
        <translation>c&apos;est %1, pas un quiz : mettez les questions dans un tableur, une question par ligne, et convertissez-le</translation>
    </message>
    <message>
        <source>it is %1: open it with its password in its program, save it without one, and convert that copy</source>
        <translation>c&apos;est %1 : ouvrez-le avec son mot de passe dans son programme, enregistrez-le sans mot de passe et convertissez cette copie</translation>
    </message>
    <message>
        <source>it is %1, not a Moodle XML quiz (whose root element is &lt;quiz&gt;): export the questions from Moodle as Moodle XML</source>
        <translation>c&apos;est %1, pas un quiz Moodle XML (dont l&apos;élément racine est &lt;quiz&gt;) : exportez les questions de Moodle au format Moodle XML</translation>
    </message>
    <message>
        <source>it is %1, which the converter does not read: open it in the word processor, save it as a Word document (.docx) or an OpenDocument text (.odt), and convert that</source>
        <translation>c&apos;est %1, que le convertisseur ne lit pas : ouvrez-le dans le traitement de texte, enregistrez-le comme document Word (.docx) ou texte OpenDocument (.odt), et convertissez celui-ci</translation>
    </message>
    <message>
        <source>it is %1, not a quiz: the converter reads spreadsheets (.xlsx, .ods, .xls, .csv), Moodle XML, GIFT and Aiken files, and written tests (.docx, .odt, .pdf, .txt, .md)</source>
        <translation>c&apos;est %1, pas un quiz : le convertisseur lit les tableurs (.xlsx, .ods, .xls, .csv), les fichiers Moodle XML, GIFT et Aiken, et les contrôles écrits (.docx, .odt, .pdf, .txt, .md)</translation>
    </message>
    <message>
        <source>a Gnumeric workbook (.gnumeric)</source>
        <translation>un classeur Gnumeric (.gnumeric)</translation>
    </message>
    <message>
        <source>it is %1, which the converter does not read: open it in Gnumeric, save it as an Excel workbook (.xlsx) or an OpenDocument spreadsheet (.ods), and convert that</source>
        <translation>c&apos;est %1, que le convertisseur ne lit pas : ouvrez-le dans Gnumeric, enregistrez-le en classeur Excel (.xlsx) ou en classeur OpenDocument (.ods), et convertissez celui-ci</translation>
    </message>
</context>
<context>
    <name>FindingKinds</name>
    <message>
        <source>make the right answer match its choice exactly</source>
        <translation>faire correspondre exactement la bonne réponse à son choix</translation>
    </message>
    <message>
        <source>delete the row that names the columns</source>
        <translation>supprimer la ligne qui nomme les colonnes</translation>
    </message>
    <message>
        <source>write the right answer as its choice&apos;s text</source>
        <translation>écrire la bonne réponse comme le texte de son choix</translation>
    </message>
    <message>
        <source>take off the typographic quotes around the texts</source>
        <translation>enlever les guillemets typographiques autour des textes</translation>
    </message>
    <message>
        <source>make the photo the question&apos;s GIF picture</source>
        <translation>faire de la photo l&apos;image GIF de la question</translation>
    </message>
</context>
<context>
    <name>Lists</name>
    <message>
        <source> and </source>
        <translation> et </translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message numerus="yes">
        <source> and %n more</source>
        <translation>
            <numerusform> et %n autre</numerusform>
            <numerusform> et %n autres</numerusform>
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
        <translation>Classeur LibreOffice</translation>
    </message>
    <message>
        <source>Excel workbook</source>
        <translation>Classeur Excel</translation>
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
        <translation>Aiken, GIFT ou CSV en texte</translation>
    </message>
    <message>
        <source>Excel 97-2003 workbook</source>
        <translation>Classeur Excel 97-2003</translation>
    </message>
    <message>
        <source>Word document</source>
        <translation>Document Word</translation>
    </message>
    <message>
        <source>OpenDocument text</source>
        <translation>Texte OpenDocument</translation>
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
        <translation>Une mauvaise réponse ne coûte rien : le quiz a trop de questions pour que le score les compte.</translation>
    </message>
    <message>
        <source>A wrong answer costs 1 point of 100.</source>
        <translation>Une mauvaise réponse coûte 1 point sur 100.</translation>
    </message>
    <message>
        <source>A wrong answer costs %1 points of 100.</source>
        <translation>Une mauvaise réponse coûte %1 points sur 100.</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>the question</source>
        <translation>la question</translation>
    </message>
    <message>
        <source>choice A</source>
        <translation>le choix A</translation>
    </message>
    <message>
        <source>choice B</source>
        <translation>le choix B</translation>
    </message>
    <message>
        <source>choice C</source>
        <translation>le choix C</translation>
    </message>
    <message>
        <source>choice D</source>
        <translation>le choix D</translation>
    </message>
    <message>
        <source>the right answer</source>
        <translation>la bonne réponse</translation>
    </message>
    <message>
        <source>a field</source>
        <translation>un champ</translation>
    </message>
</context>
<context>
    <name>Saving</name>
    <message>
        <source>a quiz holds at most %1 questions</source>
        <translation>un quiz contient au plus %1 questions</translation>
    </message>
    <message>
        <source>the folder cannot be listed: %1</source>
        <translation>le contenu du dossier ne peut pas être lu : %1</translation>
    </message>
    <message>
        <source>the quiz folder holds more than %1 files of its own</source>
        <translation>le dossier du quiz contient plus de %1 fichiers à lui</translation>
    </message>
    <message>
        <source>its folders lie more than %1 deep</source>
        <translation>ses dossiers sont imbriqués sur plus de %1 niveaux</translation>
    </message>
    <message>
        <source>it is neither a file, a link nor a folder, and cannot be saved along</source>
        <translation>ce n&apos;est ni un fichier, ni un lien, ni un dossier, et il ne peut pas être enregistré avec le quiz</translation>
    </message>
    <message>
        <source>%1 (kept from an interrupted save)</source>
        <translation>%1 (gardé d&apos;un enregistrement interrompu)</translation>
    </message>
    <message>
        <source>%1 (kept from an interrupted save %2)</source>
        <translation>%1 (gardé d&apos;un enregistrement interrompu %2)</translation>
    </message>
    <message>
        <source>some files of this quiz&apos;s previous version could not be put back into it: they are in %1</source>
        <translation>certains fichiers de la version précédente de ce quiz n&apos;ont pas pu y être remis : ils sont dans %1</translation>
    </message>
    <message>
        <source>another program is saving this quiz right now: try again in a moment</source>
        <translation>un autre programme enregistre ce quiz en ce moment : réessayez dans un instant</translation>
    </message>
    <message>
        <source>the last save of this quiz was interrupted: the quiz is as it was before it</source>
        <translation>le dernier enregistrement de ce quiz a été interrompu : le quiz est tel qu&apos;il était avant</translation>
    </message>
    <message>
        <source>the last save of this quiz was interrupted after the quiz was saved: what was left of its previous version has been cleared away</source>
        <translation>le dernier enregistrement de ce quiz a été interrompu après que le quiz a été enregistré : ce qui restait de sa version précédente a été enlevé</translation>
    </message>
    <message>
        <source>the last save of this quiz was interrupted between its two steps (a drive of this kind takes two): it has now been finished</source>
        <translation>le dernier enregistrement de ce quiz a été interrompu entre ses deux étapes (un lecteur de ce type en demande deux) : il est maintenant terminé</translation>
    </message>
    <message>
        <source>the last save of this quiz was interrupted before the quiz was made</source>
        <translation>le dernier enregistrement de ce quiz a été interrompu avant que le quiz soit créé</translation>
    </message>
    <message numerus="yes">
        <source>%n temporary file(s) of an interrupted save were removed from the quiz folder</source>
        <translation>
            <numerusform>%n fichier temporaire d&apos;un enregistrement interrompu a été enlevé du dossier du quiz</numerusform>
            <numerusform>%n fichiers temporaires d&apos;un enregistrement interrompu ont été enlevés du dossier du quiz</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 n&apos;est pas un dossier</translation>
    </message>
    <message>
        <source>%1 is the top of a drive: a quiz is saved by putting a new folder in the place of the old one, which cannot be done there. Save a copy of the quiz into a folder on the drive instead</source>
        <translation>%1 est la racine d&apos;un lecteur : un quiz est enregistré en mettant un nouveau dossier à la place de l&apos;ancien, ce qui n&apos;est pas possible là. Enregistrez plutôt une copie du quiz dans un dossier du lecteur</translation>
    </message>
    <message>
        <source>the folder %1 cannot be written to (%2): a quiz is saved by putting a new folder beside the old one</source>
        <translation>le dossier %1 n&apos;est pas accessible en écriture (%2) : un quiz est enregistré en mettant un nouveau dossier à côté de l&apos;ancien</translation>
    </message>
    <message>
        <source>the quiz was saved; what was left of its previous version is cleared away the next time it is saved or opened</source>
        <translation>le quiz a été enregistré ; ce qui reste de sa version précédente sera enlevé au prochain enregistrement ou à la prochaine ouverture</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Shows this help.</source>
        <translation>Affiche cette aide.</translation>
    </message>
    <message>
        <source>Shows the version.</source>
        <translation>Affiche la version.</translation>
    </message>
    <message>
        <source>one folder at most; see --help</source>
        <translation>un dossier au plus ; voir --help</translation>
    </message>
    <message>
        <source>too many arguments; see --help</source>
        <translation>trop d&apos;arguments ; voir --help</translation>
    </message>
    <message>
        <source>%1; see --help</source>
        <translation>%1 ; voir --help</translation>
    </message>
    <message>
        <source>the folder you are in cannot be read (has it been deleted?)</source>
        <translation>le dossier où vous êtes ne peut pas être lu (a-t-il été supprimé ?)</translation>
    </message>
    <message>
        <source>the folder %1 cannot be read (has it been deleted?)</source>
        <translation>le dossier %1 ne peut pas être lu (a-t-il été supprimé ?)</translation>
    </message>
    <message>
        <source>no such folder or file: %1</source>
        <translation>aucun dossier ni fichier de ce nom : %1</translation>
    </message>
    <message>
        <source>no display to show the game on (DISPLAY is not set)</source>
        <translation>aucun écran où afficher le jeu (DISPLAY n&apos;est pas défini)</translation>
    </message>
    <message>
        <source>no display to show the game on (nothing answers at DISPLAY=%1)</source>
        <translation>aucun écran où afficher le jeu (rien ne répond à DISPLAY=%1)</translation>
    </message>
    <message>
        <source>%1. Without a desktop, run it on a virtual screen: xvfb-run -a %2</source>
        <translation>%1. Sans bureau, lancez-le sur un écran virtuel : xvfb-run -a %2</translation>
    </message>
    <message>
        <source>Usage: %1 [options] %2</source>
        <translation>Usage : %1 [options] %2</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Options :</translation>
    </message>
    <message>
        <source>Arguments:</source>
        <translation>Arguments :</translation>
    </message>
    <message>
        <source>%1 is neither a quiz folder nor a file</source>
        <translation>%1 n’est ni un dossier de quiz ni un fichier</translation>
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
        <translation>Jouer un quiz</translation>
    </message>
    <message>
        <source>Quizzes: quiz files and quiz folders&apos; data.txt (*.verakel data.txt DATA.TXT)</source>
        <translation>Quiz : fichiers de quiz et data.txt des dossiers de quiz (*.verakel data.txt DATA.TXT)</translation>
    </message>
    <message>
        <source>Plays a multiple-choice quiz: its data.txt, pictures and sound cues.</source>
        <translation>Joue un quiz à choix multiple : son data.txt, ses images et ses sons.</translation>
    </message>
    <message>
        <source>The quiz: a quiz file (.verakel), a quiz folder, or its data.txt (default: the folder the game lies in).</source>
        <translation>Le quiz : un fichier de quiz (.verakel), un dossier de quiz ou son data.txt (par défaut : le dossier où se trouve le jeu).</translation>
    </message>
    <message>
        <source>Asks for the quiz to play first (the desktop&apos;s &quot;Play a quiz&quot;).</source>
        <translation>Demande d&apos;abord le quiz à jouer (« Jouer un quiz » du bureau).</translation>
    </message>
</context>
<context>
    <name>verakel-check</name>
    <message numerus="yes">
        <source>%n warning(s) (a text cut off or a picture cropped, say)</source>
        <translation>
            <numerusform>%n avertissement (un texte coupé ou une image rognée, par exemple)</numerusform>
            <numerusform>%n avertissements (un texte coupé ou une image rognée, par exemple)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The game cannot play this quiz through: %n error(s)</source>
        <translation>
            <numerusform>Le jeu ne peut pas jouer ce quiz jusqu&apos;au bout : %n erreur</numerusform>
            <numerusform>Le jeu ne peut pas jouer ce quiz jusqu&apos;au bout : %n erreurs</numerusform>
        </translation>
    </message>
    <message>
        <source>; besides, %1</source>
        <translation> ; en outre, %1</translation>
    </message>
    <message>
        <source>%1; %2. The game plays the quiz to the end.</source>
        <translation>%1 ; %2. Le jeu joue le quiz jusqu&apos;au bout.</translation>
    </message>
    <message>
        <source>%1. The game plays the quiz to the end.</source>
        <translation>%1. Le jeu joue le quiz jusqu&apos;au bout.</translation>
    </message>
    <message>
        <source>No faults: the game plays this quiz as intended; %1.</source>
        <translation>Aucun défaut : le jeu joue ce quiz comme prévu ; %1.</translation>
    </message>
    <message>
        <source>No problems: the game plays this quiz as intended.</source>
        <translation>Aucun problème : le jeu joue ce quiz comme prévu.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n question(s), read as %2</source>
        <translation>
            <numerusform>%1 : %n question, lue en %2</numerusform>
            <numerusform>%1 : %n questions, lues en %2</numerusform>
        </translation>
    </message>
    <message>
        <source>line %1, question %2: </source>
        <translation>ligne %1, question %2 : </translation>
    </message>
    <message>
        <source>line %1: </source>
        <translation>ligne %1 : </translation>
    </message>
    <message>
        <source>Checks a quiz for the Verakel game and lists every problem with its line.
Exit status: 0 the game plays the quiz as intended; 1 it plays to the end, but something shows or sounds wrong; 2 it cannot play the quiz through.</source>
        <translation>Vérifie un quiz pour le jeu Verakel et indique chaque problème avec sa ligne.
Code de sortie : 0 le jeu joue le quiz comme prévu ; 1 il le joue jusqu&apos;au bout, mais quelque chose s&apos;affiche ou sonne mal ; 2 il ne peut pas le jouer jusqu&apos;au bout.</translation>
    </message>
    <message>
        <source>The quiz: a quiz file (.verakel), a quiz folder, or its data.txt (default: the current folder).</source>
        <translation>Le quiz : un fichier de quiz (.verakel), un dossier de quiz ou son data.txt (par défaut : le dossier courant).</translation>
    </message>
    <message>
        <source>Print the questions and findings as JSON.</source>
        <translation>Affiche les questions et les constats en JSON.</translation>
    </message>
    <message>
        <source>%1%2: %3</source>
        <translation>%1%2 : %3</translation>
    </message>
    <message>
        <source>verakel-check could not finish: %1</source>
        <translation>verakel-check n&apos;a pas pu aboutir : %1</translation>
    </message>
    <message>
        <source>The game cannot open this quiz: %1</source>
        <translation>Le jeu ne peut pas ouvrir ce quiz : %1</translation>
    </message>
    <message numerus="yes">
        <source>%n fault(s) in what pupils see or can answer</source>
        <translation>
            <numerusform>%n défaut dans ce que les élèves voient ou peuvent répondre</numerusform>
            <numerusform>%n défauts dans ce que les élèves voient ou peuvent répondre</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>verakel-convert</name>
    <message>
        <source>The file to convert, or a quiz to write out: a quiz folder (or its data.txt) or a quiz file.</source>
        <translation>Le fichier à convertir, ou un quiz à écrire : un dossier de quiz (ou son data.txt) ou un fichier de quiz.</translation>
    </message>
    <message>
        <source>The new quiz folder, or the file to write (.verakel, .xml, .gift, .aiken, .txt, .csv, .tsv).</source>
        <translation>Le nouveau dossier de quiz, ou le fichier à écrire (.verakel, .xml, .gift, .aiken, .txt, .csv, .tsv).</translation>
    </message>
    <message>
        <source>Replace DEST when it exists: a quiz as a whole, once the new one is complete (its data.txt kept as data.txt.bak), or a file.</source>
        <translation>Remplacer DEST s&apos;il existe : un quiz en entier, une fois le nouveau complet (son data.txt gardé en data.txt.bak), ou un fichier.</translation>
    </message>
    <message>
        <source>The quiz a new one starts from (default: the installed template).</source>
        <translation>Le quiz dont part un nouveau (par défaut : le modèle installé).</translation>
    </message>
    <message>
        <source>Read an .xlsx workbook&apos;s numbers, dates and truth values as a desktop in this language shows them, e.g. de_DE (default: this desktop&apos;s).</source>
        <translation>Lire les nombres, dates et valeurs logiques d&apos;un classeur .xlsx comme les affiche un bureau dans cette langue, par ex. fr_FR (par défaut : comme ce bureau).</translation>
    </message>
    <message>
        <source>give SOURCE and DEST; see --help</source>
        <translation>indiquez SOURCE et DEST ; voir --help</translation>
    </message>
    <message>
        <source>the conversion could not finish: %1; %2 is as it was</source>
        <translation>la conversion n&apos;a pas pu aboutir : %1 ; %2 est tel qu&apos;il était</translation>
    </message>
    <message>
        <source>Converts a quiz from a spreadsheet (CSV, TSV, .ods, .xlsx, .xls), Moodle XML, GIFT, Aiken, or a written test (a Word or OpenDocument text, a PDF, plain text or Markdown) into a new quiz folder or quiz file (.verakel) for the Verakel game, a quiz out to a spreadsheet, Moodle XML, GIFT or Aiken, and a quiz folder into a quiz file and back.
Exit status: 0 every question came over; 1 some did not (each is named); 2 none did.</source>
        <translation>Convertit un quiz d&apos;un tableur (CSV, TSV, .ods, .xlsx, .xls), de Moodle XML, GIFT, Aiken, ou d&apos;un contrôle écrit (un texte Word ou OpenDocument, un PDF, du texte brut ou Markdown) en un nouveau dossier de quiz ou fichier de quiz (.verakel) pour le jeu Verakel, un quiz vers un tableur, Moodle XML, GIFT ou Aiken, et un dossier de quiz en fichier de quiz et inversement.
Code de sortie : 0 toutes les questions sont passées ; 1 certaines non (chacune est nommée) ; 2 aucune.</translation>
    </message>
    <message>
        <source>How a written test marks its right answers, when the document leaves two ways open: bold, italic, underline, highlight, colour, sign (a star, tick or ticked box), line (an answer line under the choices), key (a key of answers), letter (a letter after the question). Default: the way most of its questions are marked.</source>
        <translation>Comment un contrôle écrit marque ses bonnes réponses, quand le document laisse deux manières possibles : bold (gras), italic (italique), underline (souligné), highlight (surligné), colour (couleur), sign (étoile, coche ou case cochée), line (ligne de réponse sous les choix), key (corrigé), letter (lettre après la question). Par défaut : la manière qui marque la plupart des questions.</translation>
    </message>
    <message>
        <source>--marked-by takes bold, italic, underline, highlight, colour, sign, line, key or letter, not %1</source>
        <translation>--marked-by prend bold, italic, underline, highlight, colour, sign, line, key ou letter, pas %1</translation>
    </message>
    <message>
        <source>say how the right answers are marked: %1</source>
        <translation>indiquez comment les bonnes réponses sont marquées : %1</translation>
    </message>
    <message>
        <source>The sheet of a workbook that holds the questions, by its name or number (default: the one that holds the most questions).</source>
        <translation>La feuille d&apos;un classeur qui contient les questions, par son nom ou son numéro (par défaut : celle qui contient le plus de questions).</translation>
    </message>
</context>
<context>
    <name>verakel-maker</name>
    <message>
        <source>Makes and mends quizzes for the Verakel game, and plays them.</source>
        <translation>Crée et corrige des quiz pour le jeu Verakel, et les joue.</translation>
    </message>
    <message>
        <source>The quiz to open: a quiz file (.verakel), a quiz folder, or its data.txt.</source>
        <translation>Le quiz à ouvrir : un fichier de quiz (.verakel), un dossier de quiz ou son data.txt.</translation>
    </message>
</context>
<context>
    <name>verakel::DiskWatch</name>
    <message>
        <source>&amp;Take in the changes</source>
        <translation>&amp;Reprendre les modifications</translation>
    </message>
    <message>
        <source>Reads the quiz as it is on disk now and puts your edits on top of it</source>
        <translation>Lit le quiz tel qu&apos;il est maintenant sur le disque et y applique vos modifications</translation>
    </message>
    <message>
        <source>Save a &amp;copy…</source>
        <translation>Enregistrer une &amp;copie…</translation>
    </message>
    <message>
        <source>Saves your version of the quiz into another folder</source>
        <translation>Enregistre votre version du quiz dans un autre dossier</translation>
    </message>
    <message>
        <source>Another program has changed this quiz on disk (%1). Your edits here are kept; nothing is overwritten without asking.</source>
        <translation>Un autre programme a modifié ce quiz sur le disque (%1). Vos modifications ici sont conservées ; rien n&apos;est écrasé sans vous demander.</translation>
    </message>
</context>
<context>
    <name>verakel::ImportReview</name>
    <message>
        <source>Import %1</source>
        <translation>Importer %1</translation>
    </message>
    <message numerus="yes">
        <source>%n question(s) found. The ticked ones join the quiz; the right choice is marked ✓.</source>
        <translation>
            <numerusform>%n question trouvée. Celles qui sont cochées rejoignent le quiz ; le bon choix est marqué ✓.</numerusform>
            <numerusform>%n questions trouvées. Celles qui sont cochées rejoignent le quiz ; le bon choix est marqué ✓.</numerusform>
        </translation>
    </message>
    <message>
        <source>Questions found</source>
        <translation>Questions trouvées</translation>
    </message>
    <message>
        <source>right</source>
        <translation>juste</translation>
    </message>
    <message>
        <source>What the import says</source>
        <translation>Ce que dit l&apos;import</translation>
    </message>
    <message>
        <source>Take &amp;all</source>
        <translation>&amp;Tout prendre</translation>
    </message>
    <message>
        <source>Take the &amp;ticked</source>
        <translation>Prendre les &amp;cochées</translation>
    </message>
    <message>
        <source>What the import says, what it left out, and the lines it did not read:</source>
        <translation>Ce que dit l&apos;import, ce qu&apos;il a laissé de côté, et les lignes qu&apos;il n&apos;a pas lues :</translation>
    </message>
    <message>
        <source>Right answers are &amp;marked:</source>
        <translation>Les bonnes réponses sont &amp;marquées :</translation>
    </message>
    <message>
        <source>not decided: the document marks them in two ways</source>
        <translation>pas décidé : le document les marque de deux manières</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n question(s))</source>
        <translation>
            <numerusform>%1 (%n question)</numerusform>
            <numerusform>%1 (%n questions)</numerusform>
        </translation>
    </message>
    <message>
        <source>A&amp;dd them to the open quiz</source>
        <translation>Les &amp;ajouter au quiz ouvert</translation>
    </message>
    <message>
        <source>&amp;Replace the open quiz&apos;s questions</source>
        <translation>&amp;Remplacer les questions du quiz ouvert</translation>
    </message>
    <message>
        <source>Make a &amp;new quiz of them</source>
        <translation>En faire un &amp;nouveau quiz</translation>
    </message>
    <message>
        <source>The document marks its right answers in two ways. Choose below how you marked them, and it is read again.</source>
        <translation>Le document marque ses bonnes réponses de deux manières. Choisissez ci-dessous comment vous les avez marquées, et il est relu.</translation>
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
        <translation>&amp;Nouveau quiz…</translation>
    </message>
    <message>
        <source>Name the new quiz&apos;s folder</source>
        <translation>Nommer le dossier du nouveau quiz</translation>
    </message>
    <message>
        <source>&amp;Open a quiz…</source>
        <translation>&amp;Ouvrir un quiz…</translation>
    </message>
    <message>
        <source>Open a quiz file, or the data.txt of a quiz folder</source>
        <translation>Ouvrir un fichier de quiz, ou le data.txt d&apos;un dossier de quiz</translation>
    </message>
    <message>
        <source>Quizzes (*.verakel *.VERAKEL data.txt DATA.TXT Data.txt);;%1</source>
        <translation>Quiz (*.verakel *.VERAKEL data.txt DATA.TXT Data.txt);;%1</translation>
    </message>
    <message>
        <source>Open &amp;recent</source>
        <translation>Ouverts &amp;récemment</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Save a &amp;copy…</source>
        <translation>Enregistrer une &amp;copie…</translation>
    </message>
    <message>
        <source>S&amp;hare with pupils…</source>
        <translation>Partager avec les él&amp;èves…</translation>
    </message>
    <message>
        <source>Ctrl+Shift+E</source>
        <translation>Ctrl+Shift+E</translation>
    </message>
    <message>
        <source>C&amp;lose the quiz</source>
        <translation>&amp;Fermer le quiz</translation>
    </message>
    <message>
        <source>Ctrl+I</source>
        <translation>Ctrl+I</translation>
    </message>
    <message>
        <source>&amp;Export to Moodle, GIFT, Aiken or CSV…</source>
        <translation>E&amp;xporter vers Moodle, GIFT, Aiken ou CSV…</translation>
    </message>
    <message>
        <source>Ctrl+E</source>
        <translation>Ctrl+E</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Jouer</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Undo: %1</source>
        <translation>&amp;Annuler : %1</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>&amp;Redo: %1</source>
        <translation>&amp;Rétablir : %1</translation>
    </message>
    <message>
        <source>&amp;Add a question</source>
        <translation>A&amp;jouter une question</translation>
    </message>
    <message>
        <source>&amp;Delete the question</source>
        <translation>&amp;Supprimer la question</translation>
    </message>
    <message>
        <source>Ctrl+Del</source>
        <translation>Ctrl+Del</translation>
    </message>
    <message numerus="yes">
        <source>%n question(s) deleted: Undo (%1) brings them back.</source>
        <translation>
            <numerusform>%n question supprimée : Annuler (%1) la fait revenir.</numerusform>
            <numerusform>%n questions supprimées : Annuler (%1) les fait revenir.</numerusform>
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
        <translation>Descendre (&amp;bas)</translation>
    </message>
    <message>
        <source>Alt+Down</source>
        <translation>Alt+Down</translation>
    </message>
    <message>
        <source>&amp;Copy the questions</source>
        <translation>&amp;Copier les questions</translation>
    </message>
    <message>
        <source>&amp;Paste questions</source>
        <translation>Co&amp;ller des questions</translation>
    </message>
    <message numerus="yes">
        <source>%n question(s) were not pasted: a quiz holds at most 500 questions.</source>
        <translation>
            <numerusform>%n question n&apos;a pas été collée : un quiz contient au plus 500 questions.</numerusform>
            <numerusform>%n questions n&apos;ont pas été collées : un quiz contient au plus 500 questions.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n question(s) pasted</source>
        <translation>
            <numerusform>%n question collée</numerusform>
            <numerusform>%n questions collées</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Pictures and sounds</source>
        <translation>&amp;Images et sons</translation>
    </message>
    <message>
        <source>&amp;Choose the question&apos;s picture…</source>
        <translation>&amp;Choisir l&apos;image de la question…</translation>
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
        <translation>Choisir une image</translation>
    </message>
    <message>
        <source>Choose a sound</source>
        <translation>Choisir un son</translation>
    </message>
    <message>
        <source>Sounds (*.wav *.WAV)</source>
        <translation>Sons (*.wav *.WAV)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>The &amp;preview and the findings</source>
        <translation>L&apos;&amp;aperçu et les constats</translation>
    </message>
    <message>
        <source>&amp;Mend all that can be mended</source>
        <translation>Corriger &amp;tout ce qui peut l&apos;être</translation>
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
        <translation>Le quiz ne peut pas être ouvert : %1</translation>
    </message>
    <message>
        <source>There is no quiz at %1.</source>
        <translation>Il n&apos;y a pas de quiz à %1.</translation>
    </message>
    <message>
        <source>The game cannot read this quiz: %1</source>
        <translation>Le jeu ne sait pas lire ce quiz : %1</translation>
    </message>
    <message>
        <source>Import reads it as a spreadsheet, GIFT or Aiken file would be read; saving then writes it as the game reads it, keeping the old file as data.txt.bak.</source>
        <translation>L&apos;import le lit comme on lirait un tableau, un fichier GIFT ou Aiken ; l&apos;enregistrement l&apos;écrit ensuite comme le jeu le lit, en gardant l&apos;ancien fichier en data.txt.bak.</translation>
    </message>
    <message>
        <source>Import it</source>
        <translation>L&apos;importer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>It could not be imported either:
%1</source>
        <translation>Il n&apos;a pas pu être importé non plus :
%1</translation>
    </message>
    <message>
        <source>The new quiz could not be made: %1</source>
        <translation>Le nouveau quiz n&apos;a pas pu être créé : %1</translation>
    </message>
    <message>
        <source>This quiz cannot be saved where it is: its folder, or the folder above it, is read-only.</source>
        <translation>Ce quiz ne peut pas être enregistré ici : son dossier, ou le dossier au-dessus, est en lecture seule.</translation>
    </message>
    <message>
        <source>Save a copy…</source>
        <translation>Enregistrer une copie…</translation>
    </message>
    <message>
        <source>Take the changes in (your edits go on top of them, and the step can be undone), or save your version as a copy in another folder?</source>
        <translation>Reprendre les modifications (les vôtres s&apos;y ajoutent, et l&apos;étape peut être annulée), ou enregistrer votre version comme copie dans un autre dossier ?</translation>
    </message>
    <message>
        <source>Take in the changes</source>
        <translation>Reprendre les modifications</translation>
    </message>
    <message>
        <source>The quiz on disk cannot be read: %1</source>
        <translation>Le quiz sur le disque ne peut pas être lu : %1</translation>
    </message>
    <message>
        <source>take in the changes made on disk</source>
        <translation>reprendre les modifications faites sur le disque</translation>
    </message>
    <message>
        <source> (copy)</source>
        <translation> (copie)</translation>
    </message>
    <message>
        <source>Name the copy</source>
        <translation>Nommer la copie</translation>
    </message>
    <message>
        <source>Name the folder for the copy</source>
        <translation>Nommer le dossier de la copie</translation>
    </message>
    <message>
        <source>… and more: the findings beside the grid list them all.</source>
        <translation>… et d&apos;autres : les constats à côté de la grille les donnent tous.</translation>
    </message>
    <message>
        <source>Question %1: </source>
        <translation>Question %1 : </translation>
    </message>
    <message>
        <source>This quiz cannot be shared yet: the game could not play it through.</source>
        <translation>Ce quiz ne peut pas encore être partagé : le jeu ne pourrait pas le jouer jusqu&apos;au bout.</translation>
    </message>
    <message numerus="yes">
        <source>Pupils would see something other than you meant in %n place(s):</source>
        <translation>
            <numerusform>Les élèves verraient autre chose que ce que vous vouliez à %n endroit :</numerusform>
            <numerusform>Les élèves verraient autre chose que ce que vous vouliez à %n endroits :</numerusform>
        </translation>
    </message>
    <message>
        <source>Share the quiz all the same?</source>
        <translation>Partager le quiz malgré tout ?</translation>
    </message>
    <message>
        <source>Share it all the same</source>
        <translation>Le partager malgré tout</translation>
    </message>
    <message>
        <source>Share with pupils</source>
        <translation>Partager avec les élèves</translation>
    </message>
    <message>
        <source>The quiz file could not be written: %1</source>
        <translation>Le fichier de quiz n&apos;a pas pu être écrit : %1</translation>
    </message>
    <message>
        <source>Shared as %1: pupils play it with a double-click.</source>
        <translation>Partagé sous %1 : les élèves le jouent d&apos;un double clic.</translation>
    </message>
    <message>
        <source>Save the changes to this quiz first?</source>
        <translation>Enregistrer d&apos;abord les modifications de ce quiz ?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Discard the changes</source>
        <translation>Abandonner les modifications</translation>
    </message>
    <message>
        <source>The game could not be started: %1</source>
        <translation>Le jeu n&apos;a pas pu être lancé : %1</translation>
    </message>
    <message>
        <source>Import a quiz</source>
        <translation>Importer un quiz</translation>
    </message>
    <message>
        <source>Quizzes (%1)</source>
        <translation>Quiz (%1)</translation>
    </message>
    <message>
        <source>Export the quiz</source>
        <translation>Exporter le quiz</translation>
    </message>
    <message>
        <source>Questions</source>
        <translation>Questions</translation>
    </message>
    <message>
        <source>As a pupil sees it:</source>
        <translation>Tel que le voit un élève :</translation>
    </message>
    <message>
        <source>Preview of the question in the game&apos;s window</source>
        <translation>Aperçu de la question dans la fenêtre du jeu</translation>
    </message>
    <message>
        <source>This quiz cannot be saved where it is: its folder, or the folder above it, is read-only. It can be looked at and played, and saved as a copy elsewhere (Save a copy…).</source>
        <translation>Ce quiz ne peut pas être enregistré ici : son dossier, ou le dossier au-dessus, est en lecture seule. On peut le regarder, le jouer, et l&apos;enregistrer en copie ailleurs (Enregistrer une copie…).</translation>
    </message>
    <message>
        <source>Findings</source>
        <translation>Constats</translation>
    </message>
    <message>
        <source>&amp;Mend</source>
        <translation>&amp;Corriger</translation>
    </message>
    <message>
        <source>Mends the finding chosen above, as one step you can undo</source>
        <translation>Corrige le constat choisi ci-dessus, en une étape que vous pouvez annuler</translation>
    </message>
    <message>
        <source>Mend &amp;all</source>
        <translation>Tout c&amp;orriger</translation>
    </message>
    <message>
        <source>Mends every finding that can be mended, as one step you can undo</source>
        <translation>Corrige chaque constat corrigeable, en une étape que vous pouvez annuler</translation>
    </message>
    <message>
        <source> [can be mended]</source>
        <translation> [corrigeable]</translation>
    </message>
    <message>
        <source>Mended (save to keep it): </source>
        <translation>Corrigé (enregistrez pour le garder) : </translation>
    </message>
    <message>
        <source>Nothing here can be mended: the findings left need you.</source>
        <translation>Rien ici ne peut être corrigé : les constats restants ont besoin de vous.</translation>
    </message>
    <message>
        <source>mend all that can be mended</source>
        <translation>corriger tout ce qui peut l&apos;être</translation>
    </message>
    <message numerus="yes">
        <source>%n time(s): %1</source>
        <translation>
            <numerusform>%n fois : %1</numerusform>
            <numerusform>%n fois : %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Mended, as one step that Undo takes back:</source>
        <translation>Corrigé, en une étape qu&apos;Annuler reprend :</translation>
    </message>
    <message>
        <source>%1 cannot be used: %2</source>
        <translation>%1 ne peut pas être utilisé : %2</translation>
    </message>
    <message>
        <source>%1 is in the quiz folder but cannot be opened: it is kept as it is. Make it readable, or remove it, to replace it.</source>
        <translation>%1 est dans le dossier du quiz mais ne peut pas être ouvert : il est gardé tel quel. Rendez-le lisible, ou retirez-le, pour le remplacer.</translation>
    </message>
    <message>
        <source>replace %1</source>
        <translation>remplacer %1</translation>
    </message>
    <message>
        <source>Verakel Quiz Maker</source>
        <translation>Éditeur de quiz Verakel</translation>
    </message>
    <message>
        <source>This could not be done: %1. The quiz in the maker is as it was before.</source>
        <translation>Cela n&apos;a pas pu être fait : %1. Le quiz dans l&apos;éditeur est comme avant.</translation>
    </message>
    <message>
        <source>A quiz holds at most 500 questions.</source>
        <translation>Un quiz contient au plus 500 questions.</translation>
    </message>
    <message>
        <source>The quiz holds 500 questions, as many as a quiz can.</source>
        <translation>Le quiz contient 500 questions, autant qu&apos;un quiz peut en avoir.</translation>
    </message>
    <message>
        <source>My quiz</source>
        <translation>Mon quiz</translation>
    </message>
    <message>
        <source>%1 cannot be opened (%2): it is kept as it is</source>
        <translation>%1 ne peut pas être ouvert (%2) : il est gardé tel quel</translation>
    </message>
    <message>
        <source>%1 cannot be converted: %2</source>
        <translation>%1 ne peut pas être converti : %2</translation>
    </message>
    <message numerus="yes">
        <source>%n question(s) have no right answer yet, so pupils cannot answer them right: %1. Play the quiz all the same?</source>
        <translation>
            <numerusform>%n question n&apos;a pas encore de bonne réponse, les élèves ne peuvent donc pas y répondre juste : %1. Jouer le quiz malgré tout ?</numerusform>
            <numerusform>%n questions n&apos;ont pas encore de bonne réponse, les élèves ne peuvent donc pas y répondre juste : %1. Jouer le quiz malgré tout ?</numerusform>
        </translation>
    </message>
    <message>
        <source>Play it all the same</source>
        <translation>Jouer malgré tout</translation>
    </message>
    <message numerus="yes">
        <source>Both here and on disk, question(s) %1 were changed: your version is kept.</source>
        <translation>
            <numerusform>La question %1 a été modifiée ici et sur le disque : votre version est gardée.</numerusform>
            <numerusform>Les questions %1 ont été modifiées ici et sur le disque : votre version est gardée.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Question(s) %1, which you changed, were deleted on disk: your version is kept.</source>
        <translation>
            <numerusform>La question %1, que vous avez modifiée, a été supprimée sur le disque : votre version est gardée.</numerusform>
            <numerusform>Les questions %1, que vous avez modifiées, ont été supprimées sur le disque : votre version est gardée.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Question(s) %1, which you deleted, were changed on disk: they are back, as changed there.</source>
        <translation>
            <numerusform>La question %1, que vous avez supprimée, a été modifiée sur le disque : elle revient, telle que modifiée là-bas.</numerusform>
            <numerusform>Les questions %1, que vous avez supprimées, ont été modifiées sur le disque : elles reviennent, telles que modifiées là-bas.</numerusform>
        </translation>
    </message>
    <message>
        <source>The changes on disk are taken in.</source>
        <translation>Les modifications du disque sont reprises.</translation>
    </message>
    <message>
        <source>Undo takes the changes out again.</source>
        <translation>Annuler retire à nouveau les modifications.</translation>
    </message>
    <message>
        <source>The end of %1 is missing (cut short in a copy?): only its top part would show, the rest grey.</source>
        <translation>La fin de %1 manque (coupée lors d&apos;une copie ?) : seule sa partie haute s&apos;afficherait, le reste en gris.</translation>
    </message>
    <message>
        <source>%1 is only %2 x %3 pixels: pupils would see a dot.</source>
        <translation>%1 ne fait que %2 x %3 pixels : les élèves verraient un point.</translation>
    </message>
    <message>
        <source>Use it all the same?</source>
        <translation>L&apos;utiliser malgré tout ?</translation>
    </message>
    <message>
        <source>Use it all the same</source>
        <translation>L&apos;utiliser malgré tout</translation>
    </message>
    <message>
        <source>Your unsaved edits could not be kept aside against a crash: %1</source>
        <translation>Vos modifications non enregistrées n&apos;ont pas pu être mises de côté en cas de plantage : %1</translation>
    </message>
    <message>
        <source>This quiz has edits that were never saved: the maker ended without saving them on %1. Recover them, or discard them?</source>
        <translation>Ce quiz a des modifications jamais enregistrées : l&apos;éditeur s&apos;est arrêté sans les enregistrer le %1. Les récupérer, ou les abandonner ?</translation>
    </message>
    <message>
        <source>Recover the edits</source>
        <translation>Récupérer les modifications</translation>
    </message>
    <message>
        <source>Discard them</source>
        <translation>Les abandonner</translation>
    </message>
    <message>
        <source>Show what differs</source>
        <translation>Montrer les différences</translation>
    </message>
    <message numerus="yes">
        <source>%n question(s) of the quiz as saved were deleted.</source>
        <translation>
            <numerusform>%n question du quiz enregistré a été supprimée.</numerusform>
            <numerusform>%n questions du quiz enregistré ont été supprimées.</numerusform>
        </translation>
    </message>
    <message>
        <source>Recover the edits, or discard them?</source>
        <translation>Récupérer les modifications, ou les abandonner ?</translation>
    </message>
    <message>
        <source>recover the unsaved edits</source>
        <translation>récupérer les modifications non enregistrées</translation>
    </message>
    <message>
        <source>Dup&amp;licate the question</source>
        <translation>Dupli&amp;quer la question</translation>
    </message>
    <message>
        <source>Mo&amp;ve up</source>
        <translation>Monter (&amp;haut)</translation>
    </message>
    <message>
        <source>Re&amp;move the question&apos;s picture</source>
        <translation>Retirer l&apos;&amp;image de la question</translation>
    </message>
    <message>
        <source>Replace the &amp;welcome picture…</source>
        <translation>Remplacer l&apos;image d&apos;&amp;accueil…</translation>
    </message>
    <message>
        <source>Replace the &amp;fallback picture…</source>
        <translation>Remplacer l&apos;image de &amp;secours…</translation>
    </message>
    <message>
        <source>Replace the c&amp;losing picture…</source>
        <translation>Remplacer l&apos;image de &amp;fin…</translation>
    </message>
    <message>
        <source>Replace the sound of &amp;NEXT…</source>
        <translation>Remplacer le son de &amp;NEXT…</translation>
    </message>
    <message>
        <source>Replace the sound of R&amp;ESTART…</source>
        <translation>Remplacer le son de &amp;RESTART…</translation>
    </message>
    <message>
        <source>Replace the sound of &amp;a right answer…</source>
        <translation>Remplacer le son d&apos;une bonne ré&amp;ponse…</translation>
    </message>
    <message>
        <source>Replace the sound of a wron&amp;g answer…</source>
        <translation>Remplacer le son d&apos;une mau&amp;vaise réponse…</translation>
    </message>
    <message numerus="yes">
        <source>%n new finding(s).</source>
        <translation>
            <numerusform>%n nouveau constat.</numerusform>
            <numerusform>%n nouveaux constats.</numerusform>
        </translation>
    </message>
    <message>
        <source>import from %1</source>
        <translation>import depuis %1</translation>
    </message>
    <message numerus="yes">
        <source>%n question(s) had no room: a quiz holds 500.</source>
        <translation>
            <numerusform>%n question n&apos;avait plus de place : un quiz en contient 500.</numerusform>
            <numerusform>%n questions n&apos;avaient plus de place : un quiz en contient 500.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>… and %n more like these.</source>
        <translation>
            <numerusform>… et %n autre du même genre.</numerusform>
            <numerusform>… et %n autres du même genre.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Question(s) %1 differ from the quiz as saved.</source>
        <translation>
            <numerusform>La question %1 diffère du quiz enregistré.</numerusform>
            <numerusform>Les questions %1 diffèrent du quiz enregistré.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Question(s) %1 are new.</source>
        <translation>
            <numerusform>La question %1 est nouvelle.</numerusform>
            <numerusform>Les questions %1 sont nouvelles.</numerusform>
        </translation>
    </message>
    <message>
        <source>The order of the questions, or the quiz&apos;s own pictures and sounds, differ.</source>
        <translation>L’ordre des questions, ou les images et sons propres au quiz, diffèrent.</translation>
    </message>
    <message>
        <source>&amp;Import a test, spreadsheet or Moodle quiz…</source>
        <translation>&amp;Importer un contrôle, un tableau ou un quiz Moodle…</translation>
    </message>
    <message>
        <source>fit the texts to data.txt</source>
        <translation>adapter les textes à data.txt</translation>
    </message>
    <message numerus="yes">
        <source>. %n text(s) were mended to fit data.txt: straight double quotes became typographic ones, line breaks blanks.</source>
        <translation>
            <numerusform>. %n texte a été adapté à data.txt : les guillemets droits sont devenus typographiques, les sauts de ligne des espaces.</numerusform>
            <numerusform>. %n textes ont été adaptés à data.txt : les guillemets droits sont devenus typographiques, les sauts de ligne des espaces.</numerusform>
        </translation>
    </message>
    <message>
        <source>What the checker &amp;finds:</source>
        <translation>Ce que le vérificateur &amp;trouve :</translation>
    </message>
    <message>
        <source>Pictures (*.jpg *.jpeg *.png *.bmp *.webp *.gif *.JPG *.JPEG *.PNG *.BMP *.WEBP *.GIF)</source>
        <translation>Images (*.jpg *.jpeg *.png *.bmp *.webp *.gif *.JPG *.JPEG *.PNG *.BMP *.WEBP *.GIF)</translation>
    </message>
    <message>
        <source>Quiz files (*.verakel *.VERAKEL)</source>
        <translation>Fichiers de quiz (*.verakel *.VERAKEL)</translation>
    </message>
</context>
<context>
    <name>verakel::QuestionModel</name>
    <message>
        <source>none: &quot;%1&quot;</source>
        <translation>aucun : « %1 »</translation>
    </message>
    <message>
        <source>What the checker finds in the question, as you type</source>
        <translation>Ce que le vérificateur trouve dans la question, pendant que vous tapez</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>N°</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Choice A</source>
        <translation>Choix A</translation>
    </message>
    <message>
        <source>Choice B</source>
        <translation>Choix B</translation>
    </message>
    <message>
        <source>Choice C</source>
        <translation>Choix C</translation>
    </message>
    <message>
        <source>Choice D</source>
        <translation>Choix D</translation>
    </message>
    <message>
        <source>Right answer</source>
        <translation>Bonne réponse</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Vérif.</translation>
    </message>
    <message>
        <source>edit question %1</source>
        <translation>modifier la question %1</translation>
    </message>
    <message>
        <source>add a question</source>
        <translation>ajouter une question</translation>
    </message>
    <message>
        <source>delete a question</source>
        <translation>supprimer une question</translation>
    </message>
    <message>
        <source>delete questions</source>
        <translation>supprimer des questions</translation>
    </message>
    <message>
        <source>duplicate a question</source>
        <translation>dupliquer une question</translation>
    </message>
    <message>
        <source>move a question</source>
        <translation>déplacer une question</translation>
    </message>
    <message>
        <source>change a picture</source>
        <translation>changer une image</translation>
    </message>
    <message>
        <source>paste questions</source>
        <translation>coller des questions</translation>
    </message>
    <message>
        <source>No picture</source>
        <translation>Pas d&apos;image</translation>
    </message>
    <message>
        <source>Picture %1, which the game cannot show</source>
        <translation>Image %1, que le jeu ne peut pas afficher</translation>
    </message>
    <message>
        <source>Picture %1</source>
        <translation>Image %1</translation>
    </message>
</context>
<context>
    <name>verakel::StartPage</name>
    <message>
        <source>not there any more</source>
        <translation>n&apos;existe plus</translation>
    </message>
    <message numerus="yes">
        <source>%n question(s)</source>
        <translation>
            <numerusform>%n question</numerusform>
            <numerusform>%n questions</numerusform>
        </translation>
    </message>
    <message>
        <source>the game cannot read its data.txt</source>
        <translation>le jeu ne sait pas lire son data.txt</translation>
    </message>
    <message>
        <source>Verakel Quiz Maker</source>
        <translation>Éditeur de quiz Verakel</translation>
    </message>
    <message>
        <source>Quizzes for the Verakel game: questions with four choices, a picture each, and sounds. Choose how to begin.</source>
        <translation>Des quiz pour le jeu Verakel : des questions à quatre choix, une image chacune, et des sons. Choisissez comment commencer.</translation>
    </message>
    <message>
        <source>&amp;New quiz…</source>
        <translation>&amp;Nouveau quiz…</translation>
    </message>
    <message>
        <source>A new quiz folder with two example questions to change, the welcome and closing pictures and the sounds.</source>
        <translation>Un nouveau dossier de quiz avec deux questions d&apos;exemple à modifier, les images d&apos;accueil et de fin et les sons.</translation>
    </message>
    <message>
        <source>&amp;Open a quiz…</source>
        <translation>&amp;Ouvrir un quiz…</translation>
    </message>
    <message>
        <source>Made in another program: %1.</source>
        <translation>Fait dans un autre programme : %1.</translation>
    </message>
    <message>
        <source>&amp;Recent quizzes:</source>
        <translation>Quiz &amp;récents :</translation>
    </message>
    <message>
        <source>Recent quizzes</source>
        <translation>Quiz récents</translation>
    </message>
    <message>
        <source>None yet: the quizzes you open show here.</source>
        <translation>Aucun pour l&apos;instant : les quiz que vous ouvrez s&apos;affichent ici.</translation>
    </message>
    <message>
        <source>New quizzes are kept in %1, each in a folder of its own. To give a quiz to pupils, choose Quiz → Share with pupils: it becomes one file that plays with a double-click.</source>
        <translation>Les nouveaux quiz sont rangés dans %1, chacun dans son propre dossier. Pour donner un quiz aux élèves, choisissez Quiz → Partager avec les élèves : il devient un seul fichier qui se joue d&apos;un double clic.</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>A quiz file (.verakel), a quiz folder, or its data.txt.</source>
        <translation>Un fichier de quiz (.verakel), un dossier de quiz ou son data.txt.</translation>
    </message>
    <message>
        <source> — with edits never saved, to recover</source>
        <translation> — avec des modifications jamais enregistrées, à récupérer</translation>
    </message>
    <message>
        <source>&amp;Import a test, spreadsheet or Moodle file…</source>
        <translation>&amp;Importer un contrôle, un tableau ou un fichier Moodle…</translation>
    </message>
</context>
</TS>
