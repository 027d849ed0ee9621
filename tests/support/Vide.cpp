// Unité vide : la bibliothèque de support existe même sans aide.
