# SPDX-License-Identifier: MIT
# A stand-in for speech-dispatcher on its SSIP socket: it answers what a screen reader asks
# (SET, GET, LIST, SPEAK with its text up to a lone ".", CHAR, KEY, QUIT...) with SSIP's
# numbered status lines, speaks nothing, and keeps every text it was given to speak, the
# markup of SSML taken out, in the order it came. speech-dispatcher's own output modules need
# a sound device; this needs none, and gives the test what the player would hear.
import html
import re
import socket
import threading
import time

TAG = re.compile(r"<[^>]*>")


def plain(ssml):
    """The text of an SSML document as it would be heard: tags out, entities read."""
    return " ".join(html.unescape(TAG.sub(" ", ssml)).split())


class SpeechServer:
    def __init__(self, path):
        self._listener = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        self._listener.bind(path)
        self._listener.listen(4)
        self._spoken = []
        self._changed = threading.Condition()
        self._messages = 0
        threading.Thread(target=self._accept, daemon=True).start()

    def spoken(self):
        with self._changed:
            return list(self._spoken)

    def wait_for(self, start, wanted, seconds):
        """The index of the first text from `start` on for which `wanted` holds, waiting at
        most `seconds` for it to be spoken; None if it never was."""
        end = time.monotonic() + seconds
        with self._changed:
            while True:
                for index in range(start, len(self._spoken)):
                    if wanted(self._spoken[index]):
                        return index
                left = end - time.monotonic()
                if left <= 0:
                    return None
                self._changed.wait(left)

    def close(self):
        self._listener.close()

    def _accept(self):
        while True:
            try:
                connection, _ = self._listener.accept()
            except OSError:
                return
            threading.Thread(target=self._serve, args=(connection,), daemon=True).start()

    def _said(self, text):
        with self._changed:
            self._spoken.append(text)
            self._changed.notify_all()

    def _queued(self):
        self._messages += 1
        return ["225-%d" % self._messages, "225 OK MESSAGE QUEUED"]

    def _answer(self, line):
        words = line.split(" ")
        command = words[0].upper()
        what = words[1].upper() if len(words) > 1 else ""
        if command == "SPEAK":
            return ["230 OK RECEIVING DATA"]
        if command in ("CHAR", "KEY"):
            self._said(line.split(" ", 1)[1] if " " in line else "")
            return self._queued()
        if command == "SOUND_ICON":
            return self._queued()
        if command == "GET":
            return ["251-" + ("en" if what == "LANGUAGE" else "0"), "251 OK GET RETURNED"]
        if command == "LIST":
            if what == "OUTPUT_MODULES":
                return ["250-stand-in", "250 OK MODULE LIST SENT"]
            if what == "VOICES":
                return ["249-MALE1", "249 OK VOICE LIST SENT"]
            return ["249 OK VOICE LIST SENT"]
        if command == "HISTORY":
            return ["245-1", "245 OK CLIENT ID SENT"]
        if command == "QUIT":
            return ["231 HAPPY HACKING"]
        return ["200 OK"]

    def _serve(self, connection):
        reader = connection.makefile("rb")
        receiving = None
        try:
            for raw in reader:
                line = raw.decode("utf-8", "replace").rstrip("\r\n")
                if receiving is not None:
                    if line != ".":
                        # A line of the text that begins with "." is sent as "..".
                        receiving.append(line[1:] if line.startswith("..") else line)
                        continue
                    self._said(plain("\n".join(receiving)))
                    receiving = None
                    answer = self._queued()
                else:
                    answer = self._answer(line)
                    if answer == ["230 OK RECEIVING DATA"]:
                        receiving = []
                connection.sendall("".join(a + "\r\n" for a in answer).encode("utf-8"))
                if answer == ["231 HAPPY HACKING"]:
                    break
        except OSError:
            pass
        finally:
            connection.close()
