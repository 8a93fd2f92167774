#!/usr/bin/env python3
"""The .deb package: built with CPack, unpacked into a scratch folder, and
the installed game started offscreen on its sample quiz. The README's steps
for making a quiz work as written: copy the template, edit, check, play.
   package_test.py BUILD_DIR
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

BUILD = None


def starts_normally(game, *arguments, seconds=2.0, user=None, env=None):
    """True when the game is still running, with nothing reported, after a while."""
    env = dict(env or os.environ, QT_QPA_PLATFORM="offscreen", PULSE_SERVER="unix:/nonexistent")
    command = [game, *arguments] if user is None else ["runuser", "-u", user, "--", "env", *(
        f"{key}={value}" for key, value in env.items()), game, *arguments]
    process = subprocess.Popen(command, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
    time.sleep(seconds)
    running = process.poll() is None
    process.terminate()
    _, errors = process.communicate(timeout=20)
    return running and "Error" not in errors, errors


class PackageTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.scratch = tempfile.mkdtemp(prefix="verakel-deb-")
        out = os.path.join(cls.scratch, "out")
        subprocess.run(["cpack", "-G", "DEB", "-B", out, "--config", os.path.join(BUILD, "CPackConfig.cmake")],
                       check=True, capture_output=True, cwd=BUILD)
        debs = [name for name in os.listdir(out) if name.endswith(".deb")]
        assert len(debs) == 1, debs
        cls.deb = os.path.join(out, debs[0])
        cls.root = os.path.join(cls.scratch, "root")
        subprocess.run(["dpkg-deb", "-x", cls.deb, cls.root], check=True)

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.scratch, ignore_errors=True)

    def test_depends_on_the_libraries_and_fonts_it_uses(self):
        depends = subprocess.run(["dpkg-deb", "-f", self.deb, "Depends"], capture_output=True, text=True).stdout
        for package in ("libqt6widgets6", "libpulse0", "libsndfile1", "libasound2", "fonts-dejavu-core",
                        "qt6-image-formats-plugins"):
            self.assertIn(package, depends)

    def test_lays_out_the_game_in_a_folder_of_its_own(self):
        usr = os.path.join(self.root, "usr")
        for path in ("lib/games/verakel/verakel", "lib/games/verakel/libverakel-sound.so",
                     "lib/games/verakel/libverakel-sound-alsa.so",
                     "lib/games/verakel/libverakel-quizfile.so", "lib/games/verakel/data.txt",
                     "lib/games/verakel/beg.gif", "lib/games/verakel/LASER.WAV", "games/verakel-check",
                     "games/verakel-convert", "share/man/man1/verakel-convert.1.gz",
                     "share/man/man6/verakel.6.gz", "share/man/man1/verakel-check.1.gz",
                     "share/doc/verakel/copyright", "share/doc/verakel/changelog.gz",
                     "share/applications/net.tolvane.Verakel.desktop",
                     "share/metainfo/net.tolvane.Verakel.metainfo.xml", "games/verakel-maker",
                     "share/applications/net.tolvane.VerakelMaker.desktop",
                     "share/metainfo/net.tolvane.VerakelMaker.metainfo.xml",
                     "share/man/man1/verakel-maker.1.gz",
                     "share/icons/hicolor/48x48/apps/net.tolvane.VerakelMaker.png",
                     "share/icons/hicolor/16x16/apps/net.tolvane.Verakel.png",
                     "share/icons/hicolor/256x256/apps/net.tolvane.Verakel.png",
                     "share/games/verakel/template/data.txt", "share/games/verakel/template/not.gif",
                     "share/games/verakel/translations/verakel_de.qm",
                     "share/games/verakel/translations/verakel_fr.qm",
                     "share/games/verakel/translations/verakel_es.qm",
                     "share/games/verakel/translations/verakel_en.qm"):
            self.assertTrue(os.path.isfile(os.path.join(usr, path)), path)
        template = os.listdir(os.path.join(usr, "share/games/verakel/template"))
        self.assertEqual(sorted(template), sorted(["data.txt", "beg.gif", "not.gif", "end.gif", "LASER.WAV",
                                                   "HORN1.WAV", "CHIMES.WAV", "EXPLODE.WAV"]))
        self.assertEqual(os.readlink(os.path.join(usr, "games", "verakel")), "../lib/games/verakel/verakel")

    def test_lintian_finds_no_error_and_no_warning(self):
        if not shutil.which("lintian"):
            self.skipTest("lintian is not installed")
        result = subprocess.run(["lintian", "--allow-root", self.deb], capture_output=True, text=True)
        flagged = [line for line in result.stdout.splitlines() if line.startswith(("E:", "W:"))]
        self.assertEqual(flagged, [], result.stdout)
        self.assertEqual(result.returncode, 0, result.stderr)

    def test_metainfo_validates(self):
        if not shutil.which("appstreamcli"):
            self.skipTest("appstreamcli is not installed")
        for app in ("net.tolvane.Verakel", "net.tolvane.VerakelMaker"):
            metainfo = os.path.join(self.root, "usr/share/metainfo", app + ".metainfo.xml")
            result = subprocess.run(["appstreamcli", "validate", "--no-net", metainfo], capture_output=True,
                                    text=True)
            self.assertEqual(result.returncode, 0, result.stdout)
            if shutil.which("desktop-file-validate"):
                desktop = os.path.join(self.root, "usr/share/applications", app + ".desktop")
                result = subprocess.run(["desktop-file-validate", desktop], capture_output=True, text=True)
                self.assertEqual(result.stdout + result.stderr, "", app)

    def desktop_environment(self):
        """The extracted package seen as installed: its types and entries in the desktop's caches."""
        for tool in ("update-mime-database", "update-desktop-database", "xdg-mime", "mimetype"):
            if not shutil.which(tool):
                self.skipTest(tool + " is not installed")
        share = os.path.join(self.root, "usr/share")
        subprocess.run(["update-mime-database", os.path.join(share, "mime")], check=True, capture_output=True)
        subprocess.run(["update-desktop-database", os.path.join(share, "applications")], check=True,
                       capture_output=True)
        return dict(os.environ, XDG_DATA_DIRS=share + ":/usr/share", XDG_DATA_HOME=os.path.join(self.scratch, "data"),
                    XDG_CONFIG_HOME=os.path.join(self.scratch, "config"), XDG_CURRENT_DESKTOP="")

    def test_a_quiz_file_is_known_by_name_and_content_and_the_game_opens_it(self):
        env = self.desktop_environment()
        usr = os.path.join(self.root, "usr")
        quiz = os.path.join(self.scratch, "shared.verakel")
        subprocess.run([os.path.join(usr, "games/verakel-convert"), os.path.join(usr, "share/games/verakel/template"),
                        quiz], check=True, capture_output=True)
        unnamed = os.path.join(self.scratch, "attachment.bin")
        shutil.copy(quiz, unnamed)
        query = lambda *arguments: subprocess.run(["xdg-mime", "query", *arguments], env=env, capture_output=True,
                                                  text=True).stdout.strip()
        self.assertEqual(query("filetype", quiz), "application/x-verakel-quiz")
        self.assertEqual(subprocess.run(["mimetype", "-b", unnamed], env=env, capture_output=True,
                                        text=True).stdout.strip(), "application/x-verakel-quiz")
        self.assertEqual(query("default", "application/x-verakel-quiz"), "net.tolvane.Verakel.desktop")
        with open(os.path.join(usr, "share/applications/net.tolvane.VerakelMaker.desktop")) as entry:
            types = [line for line in entry.read().splitlines() if line.startswith("MimeType=")][0]
        # The maker opens quiz files; it imports written tests and spreadsheets too, but never becomes
        # the desktop's default for them, even where nothing else opens them.
        self.assertEqual(types, "MimeType=application/x-verakel-quiz;")
        for kind in ("application/pdf", "application/vnd.oasis.opendocument.text", "text/markdown"):
            self.assertNotIn("VerakelMaker", query("default", kind))
        self.assertTrue(os.path.isfile(os.path.join(usr, "share/icons/hicolor/48x48/mimetypes",
                                                    "application-x-verakel-quiz.png")))
        # A double-click: the entry's command with the file, from another account whose home cannot be
        # written to.
        with open(os.path.join(usr, "share/applications/net.tolvane.Verakel.desktop")) as entry:
            command = next(line for line in entry.read().splitlines() if line.startswith("Exec=")).split("=", 1)[1]
        self.assertEqual(command, "verakel %f")
        user = None
        if os.geteuid() == 0 and shutil.which("runuser"):
            user = "nobody"
            for folder in (self.scratch, self.root):
                os.chmod(folder, 0o755)
            os.chmod(quiz, 0o444)
        temporary = tempfile.mkdtemp(prefix="verakel-tmp-", dir=self.scratch)
        os.chmod(temporary, 0o1777)
        play = dict(env, HOME="/nonexistent", TMPDIR=temporary)
        ok, errors = starts_normally(os.path.join(usr, "games", command.split()[0]), quiz, user=user, env=play)
        self.assertTrue(ok, errors)
        self.assertEqual([name for name in os.listdir(temporary) if name.startswith("verakel")], [])

    def test_the_installed_game_starts_on_its_sample_quiz(self):
        ok, errors = starts_normally(os.path.join(self.root, "usr/games/verakel"))
        self.assertTrue(ok, errors)
        checker = subprocess.run([os.path.join(self.root, "usr/games/verakel-check"),
                                  os.path.join(self.root, "usr/lib/games/verakel")], capture_output=True, text=True)
        self.assertEqual(checker.returncode, 0, checker.stdout)

    def test_making_a_quiz_as_the_readme_says(self):
        usr = os.path.join(self.root, "usr")
        folder = os.path.join(self.scratch, "my-quiz")
        subprocess.run(["cp", "-r", os.path.join(usr, "share/games/verakel/template"), folder], check=True)
        check = [os.path.join(usr, "games/verakel-check"), folder]
        first = subprocess.run(check, capture_output=True, text=True, env=dict(os.environ, LANGUAGE="en"))
        self.assertEqual(first.returncode, 0, first.stdout)
        self.assertIn("2 questions", first.stdout)
        # The installed checker speaks the desktop's language.
        german = subprocess.run(check, capture_output=True, text=True, env=dict(os.environ, LANGUAGE="de"))
        self.assertEqual(german.returncode, 0)
        self.assertIn("2 Fragen", german.stdout)
        with open(os.path.join(folder, "data.txt"), "a") as f:
            f.write('"What is 2 + 2?","3","4","5","22","4"\n')
        second = subprocess.run(check, capture_output=True, text=True, env=dict(os.environ, LANGUAGE="en"))
        self.assertEqual(second.returncode, 0, second.stdout)
        self.assertIn("3 questions", second.stdout)
        ok, errors = starts_normally(os.path.join(usr, "games/verakel"), folder)
        self.assertTrue(ok, errors)

    def test_a_spreadsheet_becomes_a_quiz_from_the_installed_template(self):
        usr = os.path.join(self.root, "usr")
        exports = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "sources", "sheets", "exports")
        folder = os.path.join(self.scratch, "from-excel")
        converted = subprocess.run([os.path.join(usr, "games/verakel-convert"),
                                    os.path.join(exports, "letters.xlsx"), folder], capture_output=True, text=True)
        self.assertEqual(converted.returncode, 0, converted.stdout)
        self.assertEqual(sorted(os.listdir(folder)), sorted(["data.txt", "beg.gif", "not.gif", "end.gif", "LASER.WAV",
                                                             "HORN1.WAV", "CHIMES.WAV", "EXPLODE.WAV"]))
        check = subprocess.run([os.path.join(usr, "games/verakel-check"), folder], capture_output=True, text=True)
        self.assertEqual(check.returncode, 0, check.stdout)


if __name__ == "__main__":
    BUILD = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=2)
