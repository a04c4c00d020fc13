// Linked with every object of the rooms library and nothing of the screens; running it does
// nothing.
int main() {
    return 0;
}
