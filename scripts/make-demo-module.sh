#!/usr/bin/env bash
# Writes a tiny module of the project's own texts, in code page 1251 with
# CR LF line ends, as module makers write them.
# Usage: scripts/make-demo-module.sh FOLDER   (the module goes to FOLDER/Sample)
set -euo pipefail
dest=${1:?usage: make-demo-module.sh FOLDER}
module="$dest/Sample"
mkdir -p "$module"

# UTF-8 here, code page 1251 on disk.
write() { sed 's/$/\r/' | iconv -f UTF-8 -t CP1251 > "$module/$1"; }

write lectcat.ini <<'TEXT'
// Lectaria sample module: two short books written for the project.
BibleName = Образец: сад и дорога
Bible = N
ChapterSign = <h4>
VerseSign = <p>
ChapterZero = N
StrongNumbers = N

PathName = 01.htm
FullName = Сад
ShortName = Сад
ChapterQty = 2

PathName = 02.htm
FullName = The Road
ShortName = Road
ChapterQty = 2
TEXT

write 01.htm <<'TEXT'
<html><body>
<h4>Глава 1</h4>
<p>1 Садовник встал до рассвета и открыл калитку.
<p>2 Роса лежала на траве, и птицы ещё молчали.
<p>3 Он взял лопату и пошёл к старой яблоне.
<h4>Глава 2</h4>
<p>1 К полудню солнце поднялось высоко.
<p>2 Садовник сел в тени и разломил хлеб.
<p>3 Вечером он закрыл калитку и сказал: завтра снова.
</body></html>
TEXT

write 02.htm <<'TEXT'
<html><body>
<h4>Chapter 1</h4>
<p>1 The road left the village by the mill.
<p>2 A traveller walked it with a lamp and a loaf.
<h4>Chapter 2</h4>
<p>1 At the crossing he met the gardener.
<p>2 They shared the loaf and went on together.
</body></html>
TEXT

echo "$module"
