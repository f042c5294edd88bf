#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the printing system (cupsd) when it is not running and adds the cups-pdf queue that
# the end-to-end print test prints through. Safe to run again: it changes only what is missing.
set -euo pipefail
queue="${LUMORA_TEST_QUEUE:-lumora-test}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
running() { lpstat -r 2>/dev/null | grep -qx 'scheduler is running'; }
if ! running; then
    $sudo /usr/sbin/cupsd
    for _ in $(seq 50); do running && break; sleep 0.2; done
    running || { echo "cupsd did not start" >&2; exit 1; }
fi
if ! lpstat -p "$queue" >/dev/null 2>&1; then
    # The warning that printer drivers are deprecated is harmless.
    $sudo lpadmin -p "$queue" -v cups-pdf:/ -E -P /usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd 2>/dev/null
fi
lpstat -p "$queue" >/dev/null
