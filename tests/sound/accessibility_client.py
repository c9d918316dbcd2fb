#!/usr/bin/python3
# SPDX-License-Identifier: MIT
# A client of the accessibility bus that listens for the focus's changes, as a screen reader,
# an on-screen keyboard or an accessibility inspector does, under the process name given:
# "orca" stands in for the screen reader, any other name for a client that is not one. It
# says "listening" once its listeners are registered, and runs until it is ended.
#
#     accessibility_client.py NAME
import ctypes
import sys

import pyatspi
from gi.repository import GLib


def main():
    name = sys.argv[1].encode()
    PR_SET_NAME = 15
    ctypes.CDLL("libc.so.6").prctl(PR_SET_NAME, ctypes.c_char_p(name), 0, 0, 0)
    pyatspi.Registry.registerEventListener(lambda event: None, "object:state-changed:focused",
                                           "focus:")
    print("listening", flush=True)
    GLib.MainLoop().run()


if __name__ == "__main__":
    main()
