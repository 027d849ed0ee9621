#!/usr/bin/env bash
# Installe les paquets Debian qui manquent pour construire et tester Kavrel.
#   --fuzz : aussi clang et sa bibliothèque libFuzzer (construction « fuzz »).
# Quand rien n'a changé depuis la dernière vérification (ni la liste, ni les
# paquets installés), le script s'arrête aussitôt : un tampon sous build/ garde
# la liste vérifiée, et la base de dpkg plus récente que lui force une nouvelle
# vérification.
set -euo pipefail
script="$(realpath "$0")"
cd "$(dirname "$script")/.."

paquets=(
    g++ cmake ninja-build pkg-config
    libgtest-dev libgmock-dev libbenchmark-dev
    libwxgtk3.2-dev libpango1.0-dev libcairo2-dev
    libavformat-dev libavcodec-dev libswscale-dev libavutil-dev libyuv-dev
    xvfb xauth xfonts-base imagemagick
    # Le catalogue français de la fenêtre (msgfmt) ; le test de la ligne de
    # commande lit les titres des fenêtres (xwininfo) et ferme les boîtes
    # (xdotool) ; la base des types MIME.
    gettext x11-utils xdotool shared-mime-info
    # Le test de la taille de la fenêtre hors agrandissement : un
    # gestionnaire de fenêtres (openbox) et de quoi lui demander (wmctrl).
    openbox wmctrl
    # Le paquet Debian et ses vérifications : dpkg-shlibdeps, man, AppStream,
    # lanceur, lintian.
    dpkg-dev man-db appstream desktop-file-utils lintian
    # Les dialogues en français : les locales de la glibc (fr_FR.UTF-8 est
    # générée plus bas si elle manque) et le catalogue de wxWidgets.
    locales wx3.2-i18n
    # L'icône par défaut des dialogues natifs de GTK (en-têtes de GTK 3).
    libgtk-3-dev
    # Le générateur de généalogies synthétiques (tests et bancs).
    python3
)

for option in "$@"; do
    case "$option" in
        --fuzz) paquets+=(clang libclang-rt-dev) ;;
        *) echo "installer-dependances.sh : option inconnue : $option (seule --fuzz est connue)" >&2; exit 2 ;;
    esac
done

tampon=build/.dependances-verifiees
liste="${paquets[*]}"
if [ -f "$tampon" ] && [ "$(cat "$tampon")" = "$liste" ] && [ "$tampon" -nt /var/lib/dpkg/status ] &&
    [ "$tampon" -nt "$script" ]; then
    exit 0
fi

manquants=()
for p in "${paquets[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        manquants+=("$p")
    fi
done

if [ ${#manquants[@]} -gt 0 ]; then
    echo "Installation des paquets manquants : ${manquants[*]}"
    sudo_cmd=()
    if [ "$(id -u)" -ne 0 ]; then
        sudo_cmd=(sudo)
    fi
    export DEBIAN_FRONTEND=noninteractive
    "${sudo_cmd[@]}" apt-get update -qq
    "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${manquants[@]}"
fi

# La locale française : sans elle, GTK et la glibc restent en anglais même
# quand LANG=fr_FR.UTF-8 (les tests de la langue l'exigent aussi).
if ! locale -a 2>/dev/null | grep -qix 'fr_FR\.utf-\?8'; then
    echo "Génération de la locale fr_FR.UTF-8"
    sudo_cmd=()
    if [ "$(id -u)" -ne 0 ]; then
        sudo_cmd=(sudo)
    fi
    "${sudo_cmd[@]}" sed -i 's/^# *\(fr_FR\.UTF-8 UTF-8\)/\1/' /etc/locale.gen
    grep -q '^fr_FR\.UTF-8 UTF-8' /etc/locale.gen || echo 'fr_FR.UTF-8 UTF-8' | "${sudo_cmd[@]}" tee -a /etc/locale.gen >/dev/null
    "${sudo_cmd[@]}" locale-gen
fi

mkdir -p build
printf '%s\n' "$liste" > "$tampon"
